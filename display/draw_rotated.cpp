// Rotated and scaled copies, drawn by mapping every destination pixel centre back into the
// source rectangle. Along a row each source coordinate is linear in the column; it is kept in
// 32.32 fixed point, so that the run of columns landing inside the source is settled exactly
// and then copied with additions only.
#include <algorithm>
#include <cmath>

#include "display/draw.h"
#include "display/turn.h"
#include "display/turn_cache.h"

namespace qlm {
namespace {

constexpr int kFractionBits = 32;
constexpr double kOne = double(int64_t{1} << kFractionBits);
// Bounds that keep every sum below within 64 bits: positions (2^28 pixels, far outside any
// source), steps per column (2^12 pixels, a scale-down no picture needs) and row lengths.
constexpr double kMaxPosition = 1 << 28;
constexpr double kMaxStep = 1 << 12;
constexpr int kMaxColumns = 1 << 15;

int64_t ToFixed(double v, double bound) {
  v = std::clamp(v, -bound, bound) * kOne;
  return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5);
}

// One source coordinate (relative to the source rectangle) along destination rows: it starts
// at start + row * per_row and moves by step per column; lo and hi bound the pixels that may
// be read, inside the rectangle and inside the surface.
struct Axis {
  double start, per_row, step, lo, hi;
  double per_step;  // 1 / step
  int64_t fixed_step, fixed_lo, fixed_hi;

  Axis(double start_, double per_row_, double step_, double lo_, double hi_)
      : start(start_),
        per_row(per_row_),
        step(step_),
        lo(lo_),
        hi(hi_),
        per_step(step_ == 0 ? 0 : 1 / step_),
        fixed_step(ToFixed(step_, kMaxStep)),
        fixed_lo(ToFixed(lo_, kMaxPosition)),
        fixed_hi(ToFixed(hi_, kMaxPosition)) {}

  double RowStart(int row) const { return start + row * per_row; }

  // Narrows [first, last) to the columns where lo <= row_start + col * step < hi, near
  // enough: the exact test settles the ends afterwards.
  void Narrow(double row_start, double& first, double& last) const {
    if (step == 0) {
      if (!(row_start >= lo && row_start < hi)) last = first;
      return;
    }
    double a = (lo - row_start) * per_step;
    double b = (hi - row_start) * per_step;
    if (step < 0) std::swap(a, b);
    first = std::max(first, a);
    last = std::min(last, b);
  }
};

// Both source coordinates of one destination row, in fixed point.
struct RowMap {
  int64_t x0, dx, y0, dy;
  const Axis& ax;
  const Axis& ay;
  bool Inside(int col) const {
    const int64_t x = x0 + col * dx;
    const int64_t y = y0 + col * dy;
    return x >= ax.fixed_lo && x < ax.fixed_hi && y >= ay.fixed_lo && y < ay.fixed_hi;
  }
};

// The least column at or after v, within [0, size].
int CeilColumn(double v, int size) {
  if (!(v > 0)) return 0;
  if (v >= size) return size;
  const int c = static_cast<int>(v);
  return c < v ? c + 1 : c;
}

template <bool kKeyed>
void CopySpan(uint16_t* d, const RowMap& m, int first, int last, const uint16_t* src,
              std::ptrdiff_t origin, std::ptrdiff_t stride, uint16_t key) {
  int64_t x = m.x0 + first * m.dx;
  int64_t y = m.y0 + first * m.dy;
  for (int col = first; col < last; ++col, x += m.dx, y += m.dy) {
    const uint16_t v = src[origin + (y >> kFractionBits) * stride + (x >> kFractionBits)];
    if constexpr (kKeyed)
      d[col] = v == key ? d[col] : v;
    else
      d[col] = v;
  }
}

}  // namespace

void DrawRotated(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
                 const Surface& src, double pivot_x, double pivot_y, bool transparent, int angle) {
  if (transparent &&
      src.turned().Draw(dst, x, y, width, height, src_rect, src, pivot_x, pivot_y, angle))
    return;
  TurnRect(dst, x, y, width, height, src_rect, src, pivot_x, pivot_y, transparent, angle);
}

void TurnRect(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
              const Surface& src, double pivot_x, double pivot_y, bool transparent, int angle) {
  const int64_t sw = int64_t{src_rect.Right} - src_rect.Left;
  const int64_t sh = int64_t{src_rect.Bottom} - src_rect.Top;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
  // Rows longer than this could overflow the fixed-point sums.
  if (dst.width() == 0 || dst.width() > kMaxColumns) return;
  // A pivot that is not a number would turn every bound below into garbage.
  if (!std::isfinite(pivot_x) || !std::isfinite(pivot_y)) return;

  const Turn t = TurnOf(angle);
  const double kx = double(sw) / width;
  const double ky = double(sh) / height;
  const double px = pivot_x * width;
  const double py = pivot_y * height;
  // Destination pixel centre (col + 1/2, row + 1/2) is (u, v) from the pivot; turned back it
  // is (c u + s v, -s u + c v) in the scaled picture, then scaled to the source.
  const double u0 = 0.5 - x;
  const double v0 = 0.5 - y;
  // Source pixels outside the source surface are left out, never read.
  const Axis ax((px + t.c * u0 + t.s * v0) * kx, t.s * kx, t.c * kx,
                std::max(0.0, -double(src_rect.Left)),
                std::min(double(sw), double(src.width()) - src_rect.Left));
  const Axis ay((py - t.s * u0 + t.c * v0) * ky, t.c * ky, -t.s * ky,
                std::max(0.0, -double(src_rect.Top)),
                std::min(double(sh), double(src.height()) - src_rect.Top));
  if (ax.lo >= ax.hi || ay.lo >= ay.hi) return;

  // The turned picture's bounding box limits the rows.
  double min_y = INFINITY, max_y = -INFINITY;
  for (const double cx : {-px, width - px})
    for (const double cy : {-py, height - py}) {
      min_y = std::min(min_y, t.s * cx + t.c * cy);
      max_y = std::max(max_y, t.s * cx + t.c * cy);
    }
  const auto clamp_to = [](double v, int size) {
    return static_cast<int>(std::clamp(v, 0.0, double(size)));
  };
  const int row_first = clamp_to(std::floor(y + min_y) - 1, dst.height());
  const int row_last = clamp_to(std::ceil(y + max_y) + 1, dst.height());

  // The rectangle's corner, as an index: it may lie outside the pixels, the window never.
  const std::ptrdiff_t origin = std::ptrdiff_t{src_rect.Top} * src.stride() + src_rect.Left;
  const int columns = dst.width();
  for (int row = row_first; row < row_last; ++row) {
    const double xs = ax.RowStart(row);
    const double ys = ay.RowStart(row);
    double first = 0;
    double last = columns;
    ax.Narrow(xs, first, last);
    ay.Narrow(ys, first, last);
    const RowMap m{
        ToFixed(xs, kMaxPosition), ax.fixed_step, ToFixed(ys, kMaxPosition), ay.fixed_step, ax, ay};
    // Settle the ends of [a, b) with the exact test; the columns inside form one run.
    int a = CeilColumn(first, columns);
    int b = std::max(a, CeilColumn(last, columns));
    while (a > 0 && m.Inside(a - 1)) --a;
    while (a < b && !m.Inside(a)) ++a;
    while (b < columns && m.Inside(b)) ++b;
    while (b > a && !m.Inside(b - 1)) --b;
    if (a == b) continue;
    uint16_t* d = dst.row(row);
    if (transparent)
      CopySpan<true>(d, m, a, b, src.data(), origin, src.stride(), src.transparent_colour);
    else
      CopySpan<false>(d, m, a, b, src.data(), origin, src.stride(), src.transparent_colour);
  }
}

}  // namespace qlm
