#include "display/canvas_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qlm {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows whose centres lie in [top, bottom], clipped to the surface.
template <class Row>
void ForRows(const Surface& surface, double top, double bottom, Row row) {
  const double first = std::max(std::ceil(top - 0.5), 0.0);
  const double last = std::min(std::floor(bottom - 0.5), surface.height() - 1.0);
  for (double y = first; y <= last; ++y) row(static_cast<int64_t>(y), y + 0.5);
}

// Widens [lo, hi] by where the row at height y crosses the disc.
void CrossDisc(PointD c, double r, double y, double& lo, double& hi) {
  const double dy = y - c.y;
  if (std::abs(dy) > r) return;
  const double e = std::sqrt(r * r - dy * dy);
  lo = std::min(lo, c.x - e);
  hi = std::max(hi, c.x + e);
}

// Widens [lo, hi] by where the row at height y crosses the segment from a to b.
void CrossEdge(PointD a, PointD b, double y, double& lo, double& hi) {
  if ((a.y - y) * (b.y - y) > 0) return;
  if (a.y == b.y) {
    lo = std::min({lo, a.x, b.x});
    hi = std::max({hi, a.x, b.x});
    return;
  }
  const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
  lo = std::min(lo, x);
  hi = std::max(hi, x);
}

}  // namespace

void FillSpan(Surface& surface, int64_t y, double lo, double hi, uint16_t colour) {
  if (y < 0 || y >= surface.height() || !(lo <= hi)) return;
  const double first = std::max(std::ceil(lo - 0.5), 0.0);
  const double last = std::min(std::floor(hi - 0.5), surface.width() - 1.0);
  if (first > last) return;
  std::fill(surface.row(static_cast<int>(y)) + static_cast<int>(first),
            surface.row(static_cast<int>(y)) + static_cast<int>(last) + 1, colour);
}

void FillEllipse(Surface& surface, PointD c, double rx, double ry, uint16_t colour) {
  if (rx <= 0 || ry <= 0) return;
  ForRows(surface, c.y - ry, c.y + ry, [&](int64_t row, double y) {
    const double dy = (y - c.y) / ry;
    const double half = rx * std::sqrt(std::max(1 - dy * dy, 0.0));
    FillSpan(surface, row, c.x - half, c.x + half, colour);
  });
}

// The band between the ellipses of radii (rx, ry) grown and shrunk by the half width: for
// the thin pens of the game as close to the true band as a pixel can tell.
void StrokeEllipse(Surface& surface, PointD c, double rx, double ry, double half_width,
                   uint16_t colour) {
  const double ox = rx + half_width, oy = ry + half_width;
  const double ix = rx - half_width, iy = ry - half_width;
  ForRows(surface, c.y - oy, c.y + oy, [&](int64_t row, double y) {
    const double dy = y - c.y;
    const double outer = ox * std::sqrt(std::max(1 - (dy / oy) * (dy / oy), 0.0));
    if (ix <= 0 || iy <= 0 || std::abs(dy) >= iy) {
      FillSpan(surface, row, c.x - outer, c.x + outer, colour);
      return;
    }
    const double inner = ix * std::sqrt(1 - (dy / iy) * (dy / iy));
    FillSpan(surface, row, c.x - outer, c.x - inner, colour);
    FillSpan(surface, row, c.x + inner, c.x + outer, colour);
  });
}

// The segment's pen is a capsule: a disc at each end and the band between them, whose
// four corners lie a half width to either side of the ends. Being convex, it meets each row
// in one run of pixels.
void StrokeSegment(Surface& surface, PointD a, PointD b, double half_width, uint16_t colour) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = length > 0 ? -(b.y - a.y) / length * half_width : 0;
  const double ny = length > 0 ? (b.x - a.x) / length * half_width : 0;
  const PointD corners[] = {
      {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  ForRows(surface, std::min(a.y, b.y) - half_width, std::max(a.y, b.y) + half_width,
          [&](int64_t row, double y) {
            double lo = kInf, hi = -kInf;
            CrossDisc(a, half_width, y, lo, hi);
            CrossDisc(b, half_width, y, lo, hi);
            if (length > 0)
              for (int i = 0; i < 4; ++i) CrossEdge(corners[i], corners[(i + 1) % 4], y, lo, hi);
            FillSpan(surface, row, lo, hi, colour);
          });
}

void FillPolygon(Surface& surface, std::span<const TPoint> points, double offset,
                 std::vector<double>& crossings, uint16_t colour) {
  if (points.size() < 3) return;
  if (crossings.size() < points.size()) crossings.resize(points.size());
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const TPoint& p, const TPoint& q) { return p.y < q.y; });
  ForRows(surface, low->y + offset, high->y + offset, [&](int64_t row, double y) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const TPoint& p = points[i];
      const TPoint& q = points[(i + 1) % points.size()];
      const double py = p.y + offset, qy = q.y + offset;
      // Half-open in y, so a corner on the row is crossed once.
      if ((py <= y) == (qy <= y)) continue;
      crossings[count++] = p.x + offset + (y - py) * (q.x - p.x) / (qy - py);
    }
    std::sort(crossings.begin(), crossings.begin() + static_cast<std::ptrdiff_t>(count));
    // Each inside run is [in, out): a centre exactly on the far edge is outside.
    for (std::size_t i = 0; i + 1 < count; i += 2)
      FillSpan(surface, row, crossings[i], std::nextafter(crossings[i + 1], -kInf), colour);
  });
}

void OnePixelPolyline(Surface& s, std::span<const TPoint> points, uint16_t colour) {
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.row(y)[x] = colour;
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    int x = points[i - 1].x, y = points[i - 1].y;
    const int x2 = points[i].x, y2 = points[i].y;
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      plot(x, y);
      if (x == x2 && y == y2) break;
      const int twice = 2 * error;
      if (twice >= dy) error += dy, x += sx;
      if (twice <= dx) error += dx, y += sy;
    }
  }
}

}  // namespace qlm
