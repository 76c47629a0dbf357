#include "display/draw.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "display/pixels8.h"
#include "display/stretch_cache.h"

namespace qlm {
namespace {

// A rectangle in 64 bits, so that far-off coordinates cannot overflow while being tested.
struct Box {
  int64_t left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
  bool inside(const Surface& s) const {
    return left >= 0 && top >= 0 && right <= s.width() && bottom <= s.height();
  }
};

Box ToBox(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The part of a copy of `rect` of a w x h source to (x, y) that lies inside both: the part
// of the rectangle inside the source, moved along on the destination, then the part of that
// which lands inside the destination.
struct Clipped {
  Box from;
  int x, y;  // where from's top-left corner lands
  // The rectangle asked for, where it lies inside the source and only its top or bottom was
  // cut away (a sprite at the top or the bottom of the screen); empty otherwise.
  TRect cell;
};
Clipped Clip(const Surface& dst, int x, int y, int w, int h, const TRect& rect) {
  Box from = ToBox(rect);
  int64_t dx = x;
  int64_t dy = y;
  if (from.left < 0) dx -= from.left, from.left = 0;
  if (from.top < 0) dy -= from.top, from.top = 0;
  from.right = std::min<int64_t>(from.right, w);
  from.bottom = std::min<int64_t>(from.bottom, h);
  if (dx < 0) from.left -= dx, dx = 0;
  if (dy < 0) from.top -= dy, dy = 0;
  from.right = std::min<int64_t>(from.right, from.left + dst.width() - dx);
  from.bottom = std::min<int64_t>(from.bottom, from.top + dst.height() - dy);
  const bool cell =
      from.left == rect.Left && from.right == rect.Right && rect.Top >= 0 && rect.Bottom <= h;
  // Empty or not, the corner stays within int: it is only used when the part is not empty.
  return {from, static_cast<int>(std::min<int64_t>(dx, dst.width())),
          static_cast<int>(std::min<int64_t>(dy, dst.height())), cell ? rect : TRect{}};
}

// A keyed row, front to back: whole vectors, the key's lanes keeping what the destination
// had, then the pixels left over. Each vector is read before it is written, so a copy to an
// earlier place in the same row is safe too. (Passing over vectors wholly of the key costs
// more in mispredicted branches than it saves.)
void CopyRowKeyed(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const Pixels8 from = LoadPixels8(s + i);
    const Pixels8 keep = from == key;
    StorePixels8(d + i, (LoadPixels8(d + i) & keep) | (from & ~keep));
  }
  for (; i < n; ++i)
    if (const uint16_t v = s[i]; v != key) d[i] = v;
}

// n > 0 pixels to where none of them lie: the first and the last vector, overlapping, and
// whole vectors between; or two overlapping halves of a short run. A run of any length
// costs a few moves. Kept in line: a call per run of every sprite costs as much again.
[[gnu::always_inline]] inline void CopyPixels(uint16_t* d, const uint16_t* s, int n) {
  const auto move = [&](int at, auto bytes) { std::memcpy(d + at, s + at, sizeof bytes); };
  if (n >= 8) {
    for (int i = 8; i < n - 8; i += 8) StorePixels8(d + i, LoadPixels8(s + i));
    StorePixels8(d, LoadPixels8(s));
    StorePixels8(d + n - 8, LoadPixels8(s + n - 8));
  } else if (n >= 4) {
    move(0, uint64_t{});
    move(n - 4, uint64_t{});
  } else if (n >= 2) {
    move(0, uint32_t{});
    move(n - 2, uint32_t{});
  } else {
    *d = *s;
  }
}

// The opaque pixels of a w x h block, run by run, none of the destination read. A block of
// whole rows, or one of the rectangles that the caller copies again and again (`cell`, not
// empty: it has the block's columns and its rows hold the block's), walks its runs straight
// through. Kept in line in each of its few callers, which know much of what it tests (a kept
// stretch is whole rows): a call a sprite and its tests cost 2 % of a busy frame.
[[gnu::always_inline]] inline void CopyRuns(Surface& dst, int x, int y, const OpaqueRuns& runs,
                                            int sx, int sy, int w, int h, const TRect& cell) {
  uint16_t* d = dst.row(y) + x;
  const std::ptrdiff_t stride = dst.stride();
  const uint16_t* pixels = runs.pixels();
  const auto walk = [&](std::span<const OpaqueRuns::Run> list, int top) {
    for (const OpaqueRuns::Run& run : list)
      CopyPixels(d + (run.row - top) * stride + run.from, pixels + run.first, run.to - run.from);
  };
  if (sx == 0 && w == runs.width()) return walk(runs.Rows(sy, sy + h), sy);
  if (cell.Bottom > cell.Top && runs.KeepsCells()) {
    const std::span<const OpaqueRuns::Run> list = runs.Cell(cell);
    const int top = sy - cell.Top;
    if (top == 0 && h == cell.Bottom - cell.Top) return walk(list, 0);  // the whole cell
    const auto above = [](int row) {
      return [row](const OpaqueRuns::Run& run) { return run.row < row; };
    };
    const auto first = std::partition_point(list.begin(), list.end(), above(top));
    return walk({first, std::partition_point(first, list.end(), above(top + h))}, top);
  }
  const int end = sx + w;
  for (int r = sy; r < sy + h; ++r, d += stride) {
    for (const OpaqueRuns::Run& run : runs.From(r, sx)) {
      if (run.from >= end) break;
      const int from = std::max<int>(run.from, sx);
      CopyPixels(d + (from - sx), pixels + run.first + (from - run.from),
                 std::min<int>(run.to, end) - from);
    }
  }
}

// Copies a w x h block that is known to lie inside both surfaces, keyed from the source's
// runs where they describe it (`cell` as for CopyRuns). Where the block overlaps itself within one
// surface, it is walked from its end when the destination lies after the source, as memmove does,
// so every pixel is read before it is overwritten.
void CopyBlock(Surface& dst, int x, int y, const Surface& src, int sx, int sy, int w, int h,
               bool keyed, uint16_t key, const TRect& cell) {
  if (w <= 0 || h <= 0) return;
  if (keyed && &dst != &src) {
    if (const OpaqueRuns* runs = src.opaque_runs(key))
      return CopyRuns(dst, x, y, *runs, sx, sy, w, h, cell);
  }
  const bool overlaps = &dst == &src && x < sx + w && sx < x + w && y < sy + h && sy < y + h;
  const bool backwards = overlaps && dst.row(y) + x > src.row(sy) + sx;
  for (int k = 0; k < h; ++k) {
    const int r = backwards ? h - 1 - k : k;
    uint16_t* d = dst.row(y + r) + x;
    const uint16_t* s = src.row(sy + r) + sx;
    if (!keyed && !overlaps) {
      CopyPixels(d, s, w);
    } else if (!keyed) {
      std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(uint16_t));
    } else if (!backwards) {
      CopyRowKeyed(d, s, w, key);
    } else {
      for (int i = w - 1; i >= 0; --i)
        if (const uint16_t v = s[i]; v != key) d[i] = v;
    }
  }
}

// Destination pixel i of a stretch from s pixels to d takes source pixel floor((i + 1/2) s / d):
// the numerator (2i + 1) s over the denominator 2d, stepped as a whole part and a remainder.
class NearestSource {
 public:
  NearestSource(int64_t s, int64_t d)
      : value_(s / (2 * d)),
        rem_(s % (2 * d)),
        whole_(s / d),
        part_(2 * s % (2 * d)),
        den_(2 * d) {}
  int Next() {
    const int64_t v = value_;
    value_ += whole_;
    rem_ += part_;
    if (rem_ >= den_) ++value_, rem_ -= den_;
    return static_cast<int>(v);
  }

 private:
  int64_t value_, rem_, whole_, part_, den_;
};

}  // namespace

void FillPixels(uint16_t* pixels, std::size_t count, uint16_t colour) {
  if (count == 0) return;  // an empty surface may have no pixels to point at
  // A colour of two equal bytes (black, white) is a memset, which the C library does with
  // the widest vectors the machine has.
  if ((colour >> 8) == (colour & 0xFF))
    return static_cast<void>(std::memset(pixels, colour & 0xFF, count * sizeof(uint16_t)));
  Pixels8 eight;
  for (int lane = 0; lane < 8; ++lane) eight[lane] = colour;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) StorePixels8(pixels + i, eight);
  for (; i < count; ++i) pixels[i] = colour;
}

void FillSurface(Surface& surface, uint16_t colour) {
  // The rows' padding may take the colour as well: it is never shown.
  FillPixels(surface.data(), static_cast<std::size_t>(surface.stride()) * surface.height(),
             colour);
}

void FillRect(Surface& surface, const TRect& rect, uint16_t colour) {
  const int left = static_cast<int>(std::max<int64_t>(rect.Left, 0));
  const int top = static_cast<int>(std::max<int64_t>(rect.Top, 0));
  const int right = static_cast<int>(std::min<int64_t>(rect.Right, surface.width()));
  const int bottom = static_cast<int>(std::min<int64_t>(rect.Bottom, surface.height()));
  for (int y = top; y < bottom; ++y)
    if (right > left)
      FillPixels(surface.row(y) + left, static_cast<std::size_t>(right - left), colour);
}

void BlitFast(Surface& dst, int x, int y, const Surface& src, const TRect& src_rect, Copy copy) {
  const Box from = ToBox(src_rect);
  if (from.empty() || !from.inside(src)) return;
  const Box to{x, y, x + from.right - from.left, y + from.bottom - from.top};
  if (!to.inside(dst)) return;
  CopyBlock(dst, x, y, src, src_rect.Left, src_rect.Top, src_rect.Right - src_rect.Left,
            src_rect.Bottom - src_rect.Top, copy == Copy::kKeyed, src.transparent_colour, src_rect);
}

void DrawImageKeyedBy(Surface& dst, int x, int y, bool transparent, uint16_t key,
                      const Surface& src, const TRect& src_rect) {
  const Clipped c = Clip(dst, x, y, src.width(), src.height(), src_rect);
  if (c.from.empty()) return;
  CopyBlock(dst, c.x, c.y, src, int(c.from.left), int(c.from.top), int(c.from.right - c.from.left),
            int(c.from.bottom - c.from.top), transparent, key, c.cell);
}

void DrawRuns(Surface& dst, int x, int y, const OpaqueRuns& runs, const TRect& part) {
  const Clipped c = Clip(dst, x, y, runs.width(), runs.height(), part);
  if (c.from.empty()) return;
  CopyRuns(dst, c.x, c.y, runs, int(c.from.left), int(c.from.top), int(c.from.right - c.from.left),
           int(c.from.bottom - c.from.top), c.cell);
}

void DrawImage(Surface& dst, int x, int y, bool transparent, const Surface& src,
               const TRect& src_rect) {
  DrawImageKeyedBy(dst, x, y, transparent, src.transparent_colour, src, src_rect);
}

void StretchRect(Surface& dst, const TRect& dst_rect, const Surface& src, const TRect& src_rect,
                 Copy copy) {
  const int dw = dst_rect.Right - dst_rect.Left;
  const int dh = dst_rect.Bottom - dst_rect.Top;
  const bool keyed = copy == Copy::kKeyed;
  const uint16_t key = src.transparent_colour;
  // The source columns are worked out once for a strip of the destination, then used for
  // every row of it.
  constexpr int kStrip = 64;
  std::array<int, kStrip> columns;
  NearestSource column(src_rect.Right - src_rect.Left, dw);
  for (int first = 0; first < dw; first += kStrip) {
    const int n = std::min(kStrip, dw - first);
    for (int i = 0; i < n; ++i) columns[i] = src_rect.Left + column.Next();
    NearestSource row(src_rect.Bottom - src_rect.Top, dh);
    for (int j = 0; j < dh; ++j) {
      const uint16_t* s = src.row(src_rect.Top + row.Next());
      uint16_t* d = dst.row(dst_rect.Top + j) + dst_rect.Left + first;
      for (int i = 0; i < n; ++i) {
        const uint16_t v = s[columns[i]];
        d[i] = keyed && v == key ? d[i] : v;
      }
    }
  }
}

void DrawStretched(Surface& dst, const TRect& dst_rect, const Surface& src, const TRect& src_rect) {
  const Box to = ToBox(dst_rect);
  const Box from = ToBox(src_rect);
  if (to.empty() || from.empty() || !to.inside(dst) || !from.inside(src)) return;
  const int dw = dst_rect.Right - dst_rect.Left;
  const int dh = dst_rect.Bottom - dst_rect.Top;
  if (const OpaqueRuns* kept = src.stretched().Find(src, src_rect, dw, dh))
    return DrawKeptStretch(dst, dst_rect.Left, dst_rect.Top, *kept);
  StretchRect(dst, dst_rect, src, src_rect, Copy::kKeyed);
}

const OpaqueRuns* KeptStretch(const Surface& src, const TRect& src_rect, int w, int h) {
  const Box from = ToBox(src_rect);
  if (w <= 0 || h <= 0 || from.empty() || !from.inside(src)) return nullptr;
  return src.stretched().Find(src, src_rect, w, h);
}

void DrawKeptStretch(Surface& dst, int x, int y, const OpaqueRuns& stretch) {
  const int w = stretch.width();
  const int h = stretch.height();
  if (!Box{x, y, int64_t{x} + w, int64_t{y} + h}.inside(dst)) return;
  CopyRuns(dst, x, y, stretch, 0, 0, w, h, XYWH(0, 0, w, h));
}

}  // namespace qlm
