#include "display/turn_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/draw.h"
#include "display/turn.h"

namespace qlm {
namespace {

// The distance from v to the nearest whole number, for |v| far below 2^63: a truncation is
// one instruction where std::round is a call, and the ship's turns test millions of them.
double FromWhole(double v) {
  const double part = std::abs(v - static_cast<double>(static_cast<int64_t>(v)));
  return std::min(part, 1 - part);
}

// Narrows the columns [first, last) of a row, counted from 0, to those where
// start + column * step may lie within [lo, hi].
void Narrow(double start, double step, double lo, double hi, int& first, int& last) {
  if (step == 0) {
    if (start < lo || start > hi) last = first;
    return;
  }
  double a = (lo - start) / step, b = (hi - start) / step;
  if (step < 0) std::swap(a, b);
  // Clamped before the conversion, as a step near 0 puts the ends far out.
  const auto column = [&](double c) { return std::clamp(c, double(first), double(last)); };
  first = static_cast<int>(std::floor(column(a)));
  last = std::min(last, static_cast<int>(std::ceil(column(b))) + 1);
}

// True when no pixel centre within `reach` of the pivot maps to within kMargin of a source
// pixel's edge: then the fixed-point sums, off by less than that, settle every pixel as the
// exact mapping does, wherever the pivot lands. The mapping is DrawRotated's, into the
// sw x sh source rectangle; a centre that maps well outside it is never drawn either way,
// so a row is tested only where it crosses the rectangle.
bool KeepsClearOfEdges(Turn t, double kx, double ky, double px, double py, double sw, double sh,
                       int reach) {
  const auto x_at = [&](double u, double v) { return kx * (px + t.c * u + t.s * v); };
  const auto y_at = [&](double u, double v) { return ky * (py - t.s * u + t.c * v); };
  for (int j = -reach; j < reach; ++j) {
    const double v = j + 0.5;
    int first = 0, last = 2 * reach;
    Narrow(x_at(-reach + 0.5, v), kx * t.c, -1, sw + 1, first, last);
    Narrow(y_at(-reach + 0.5, v), -ky * t.s, -1, sh + 1, first, last);
    for (int column = first; column < std::min(last, 2 * reach); ++column) {
      const double u = column - reach + 0.5;
      if (FromWhole(x_at(u, v)) < TurnCache::kMargin || FromWhole(y_at(u, v)) < TurnCache::kMargin)
        return false;
    }
  }
  return true;
}

}  // namespace

TurnCache::Picture* TurnCache::Find(const TRect& src_rect, int width, int height, double pivot_x,
                                    double pivot_y) {
  for (const auto& p : pictures_)
    if (p->rect == src_rect && p->width == width && p->height == height && p->pivot_x == pivot_x &&
        p->pivot_y == pivot_y)
      return p.get();
  if (pictures_.size() == kMostPictures) return nullptr;
  auto& p = pictures_.emplace_back(std::make_unique<Picture>());
  p->rect = src_rect;
  p->width = width;
  p->height = height;
  p->pivot_x = pivot_x;
  p->pivot_y = pivot_y;
  // The farthest corner from the pivot, and a pixel more.
  const double across = std::max(pivot_x, 1 - pivot_x) * width;
  const double down = std::max(pivot_y, 1 - pivot_y) * height;
  p->reach = static_cast<int>(std::ceil(std::hypot(across, down))) + 1;
  return p.get();
}

void TurnCache::Make(Picture& p, const Surface& src) {
  const double kx = double(p.rect.Right - p.rect.Left) / p.width;
  const double ky = double(p.rect.Bottom - p.rect.Top) / p.height;
  const int side = 2 * p.reach;
  // Kept from one picture to the next, so that it is allocated once.
  Surface& turned = turning_;
  turned.Resize(side, side * 256);
  FillSurface(turned, src.transparent_colour);
  for (int a = 0; a < 256; ++a) {
    p.kept[a] = KeepsClearOfEdges(TurnOf(a), kx, ky, p.pivot_x * p.width, p.pivot_y * p.height,
                                  p.rect.Right - p.rect.Left, p.rect.Bottom - p.rect.Top, p.reach);
    if (p.kept[a])
      TurnRect(turned, p.reach, side * a + p.reach, p.width, p.height, p.rect, src, p.pivot_x,
               p.pivot_y, true, a);
  }
  p.turns.Make(turned, src.transparent_colour, OpaqueRuns::Cells::kNone);
  p.version = src.version();
  p.key = src.transparent_colour;
}

void TurnCache::MakeRoomFor(Picture& picture) {
  // About what its turns will take: each angle's pixels, its runs and its rows' index.
  const auto rows = std::size_t{256} * 2 * picture.reach;
  const std::size_t needed = rows * (2 * sizeof(OpaqueRuns::Run) + 8 * sizeof(uint32_t)) +
                             std::size_t{256} * picture.width * picture.height * sizeof(uint16_t);
  for (;;) {
    std::size_t bytes = needed;
    Picture* oldest = nullptr;
    for (const auto& p : pictures_) {
      if (p.get() == &picture || p->turns.bytes() == 0) continue;
      bytes += p->turns.bytes();
      if (!oldest || p->last_use < oldest->last_use) oldest = p.get();
    }
    if (bytes <= kMostBytes || !oldest) return;
    if (picture.turns.bytes() == 0) std::swap(picture.turns, oldest->turns);
    oldest->turns = OpaqueRuns();
    oldest->version = UINT64_MAX;
  }
}

bool TurnCache::Draw(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
                     const Surface& src, double pivot_x, double pivot_y, int angle) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;
  if (dst.width() > kWidestDestination || std::abs(x) > kFarthestPivot ||
      std::abs(y) > kFarthestPivot)
    return false;
  if (!(pivot_x >= 0 && pivot_x <= 1 && pivot_y >= 0 && pivot_y <= 1)) return false;
  // A source far larger than the picture would step through it faster than the sums allow.
  const int64_t sw = int64_t{src_rect.Right} - src_rect.Left;
  const int64_t sh = int64_t{src_rect.Bottom} - src_rect.Top;
  if (sw <= 0 || sh <= 0 || sw > kLargestSide || sh > kLargestSide) return false;
  Picture* p = Find(src_rect, width, height, pivot_x, pivot_y);
  if (!p) return false;
  p->last_use = ++uses_;
  if (p->version != src.version() || p->key != src.transparent_colour) {
    MakeRoomFor(*p);
    Make(*p, src);
  }
  const int a = ((angle % 256) + 256) % 256;
  if (!p->kept[a]) return false;
  const int side = 2 * p->reach;
  DrawRuns(dst, x - p->reach, y - p->reach, p->turns, XYWH(0, side * a, side, side));
  return true;
}

}  // namespace qlm
