// Rotated and scaled copies, drawn by mapping every destination pixel centre back into the
// source rectangle. Per row the source position is linear in the column, so each row finds
// the span of columns that land inside the source first and then copies it without tests.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/draw.h"

namespace qlm {
namespace {

struct Turn {
  double c, s;
};

// Quarter turns are exact, so they draw the picture pixel for pixel.
Turn TurnOf(int angle) {
  switch (const int a = ((angle % 256) + 256) % 256) {
    case 0: return {1, 0};
    case 64: return {0, 1};
    case 128: return {-1, 0};
    case 192: return {0, -1};
    default: {
      const double t = a * (2 * std::numbers::pi / 256);
      return {std::cos(t), std::sin(t)};
    }
  }
}

// Source position (relative to the source rectangle) of a destination column in one row.
struct RowMap {
  double x0, dx, y0, dy;
  double x(int col) const { return x0 + col * dx; }
  double y(int col) const { return y0 + col * dy; }
};

// The source pixels that may be read: inside the rectangle and inside the surface.
struct Window {
  double left, right, top, bottom;
};

bool Inside(const RowMap& m, const Window& w, int col) {
  const double x = m.x(col);
  const double y = m.y(col);
  return x >= w.left && x < w.right && y >= w.top && y < w.bottom;
}

// Narrows [first, last] to the columns where lo <= start + col * step < hi, give or take a
// column of rounding, which the exact test afterwards settles.
void Narrow(double start, double step, double lo, double hi, double& first, double& last) {
  if (step == 0) {
    if (!(start >= lo && start < hi)) last = first - 1;
    return;
  }
  double a = (lo - start) / step;
  double b = (hi - start) / step;
  if (step < 0) std::swap(a, b);
  first = std::fmax(first, a - 2);
  last = std::fmin(last, b + 2);
}

template <bool kKeyed>
void CopySpan(uint16_t* d, const RowMap& m, int first, int last, const uint16_t* src,
              std::ptrdiff_t stride, int left, int top, uint16_t key) {
  for (int col = first; col < last; ++col) {
    const int sx = static_cast<int>(m.x(col));
    const int sy = static_cast<int>(m.y(col));
    const uint16_t v = src[static_cast<std::ptrdiff_t>(top + sy) * stride + left + sx];
    if (!kKeyed || v != key) d[col] = v;
  }
}

}  // namespace

void DrawRotated(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
                 const Surface& src, double pivot_x, double pivot_y, bool transparent,
                 int angle) {
  const int64_t sw = int64_t{src_rect.Right} - src_rect.Left;
  const int64_t sh = int64_t{src_rect.Bottom} - src_rect.Top;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0 || dst.width() == 0) return;
  // A pivot that is not a number would turn every bound below into garbage.
  if (!std::isfinite(pivot_x) || !std::isfinite(pivot_y)) return;
  // Source pixels outside the source surface are left out, never read.
  const Window window{std::fmax(0.0, -double(src_rect.Left)),
                      std::fmin(double(sw), double(src.width()) - src_rect.Left),
                      std::fmax(0.0, -double(src_rect.Top)),
                      std::fmin(double(sh), double(src.height()) - src_rect.Top)};
  if (window.left >= window.right || window.top >= window.bottom) return;

  const Turn t = TurnOf(angle);
  const double kx = double(sw) / width;
  const double ky = double(sh) / height;
  const double px = pivot_x * width;
  const double py = pivot_y * height;

  // The turned picture's bounding box on the destination, a row or column to spare.
  double min_x = INFINITY, max_x = -INFINITY, min_y = INFINITY, max_y = -INFINITY;
  for (const double cx : {-px, width - px}) {
    for (const double cy : {-py, height - py}) {
      const double sx = t.c * cx - t.s * cy;
      const double sy = t.s * cx + t.c * cy;
      min_x = std::fmin(min_x, sx), max_x = std::fmax(max_x, sx);
      min_y = std::fmin(min_y, sy), max_y = std::fmax(max_y, sy);
    }
  }
  const auto clamp_to = [](double v, int size) {
    return static_cast<int>(std::clamp(v, 0.0, double(size)));
  };
  const int row_first = clamp_to(std::floor(y + min_y) - 1, dst.height());
  const int row_last = clamp_to(std::ceil(y + max_y) + 1, dst.height());
  const double col_first = std::floor(x + min_x) - 1;
  const double col_last = std::ceil(x + max_x) + 1;

  const uint16_t* pixels = src.data();
  const std::ptrdiff_t stride = src.stride();
  const uint16_t key = src.transparent_colour;
  const double u0 = 0.5 - x;  // the first column's centre, from the pivot
  for (int row = row_first; row < row_last; ++row) {
    const double v = row + 0.5 - y;
    const RowMap m{(px + t.c * u0 + t.s * v) * kx, t.c * kx, (py - t.s * u0 + t.c * v) * ky,
                   -t.s * ky};
    double first = col_first;
    double last = col_last;
    Narrow(m.x0, m.dx, window.left, window.right, first, last);
    Narrow(m.y0, m.dy, window.top, window.bottom, first, last);
    if (first > last) continue;
    int a = clamp_to(std::floor(first), dst.width());
    int b = clamp_to(std::ceil(last) + 1, dst.width());
    while (a < b && !Inside(m, window, a)) ++a;
    while (b > a && !Inside(m, window, b - 1)) --b;
    if (a == b) continue;
    uint16_t* d = dst.row(row);
    if (transparent)
      CopySpan<true>(d, m, a, b, pixels, stride, src_rect.Left, src_rect.Top, key);
    else
      CopySpan<false>(d, m, a, b, pixels, stride, src_rect.Left, src_rect.Top, key);
  }
}

}  // namespace qlm
