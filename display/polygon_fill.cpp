#include "display/polygon_fill.h"

#include <algorithm>
#include <array>

#include "display/draw.h"

namespace qlm {
namespace {

constexpr int64_t kOne = 256;  // a pixel in 24.8 fixed point
constexpr int64_t kHalf = kOne / 2;

struct Edge {
  int64_t top_x, top_y, bottom_y;  // fixed point
  int64_t dx, dy;                  // dy > 0
};

// Floor division for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && a < 0); }

// The first row whose centre lies at y or below it.
int64_t FirstRowFrom(int64_t y) { return FloorDiv(y + kHalf - 1, kOne); }

// The first column whose centre lies at x or right of it.
int64_t FirstColumnFrom(int64_t x) { return FloorDiv(x + kHalf - 1, kOne); }

}  // namespace

void FillPolygonRows(Surface& surface, TPoint origin, const Shape& polygon, uint16_t colour) {
  // The corners as the canvas gives them to cairo: on pixel centres for an odd pen width.
  const int64_t offset = std::max(polygon.pen_width, 1) % 2 ? kHalf : 0;
  std::array<Edge, Shape::kMostCorners> edges;
  int count = 0;
  int64_t top = INT64_MAX, bottom = INT64_MIN;
  const bool two_rings = polygon.second_ring > 0 && polygon.second_ring < polygon.corners;
  const int rings_at[] = {0, two_rings ? polygon.second_ring : polygon.corners, polygon.corners};
  for (int ring = 0; ring < 2; ++ring) {
    const int first = rings_at[ring], end = rings_at[ring + 1];
    for (int i = first; i < end; ++i) {
      const TPoint a = polygon.corner[i], b = polygon.corner[i + 1 < end ? i + 1 : first];
      int64_t ax = (int64_t{origin.x} + a.x) * kOne + offset,
              ay = (int64_t{origin.y} + a.y) * kOne + offset;
      int64_t bx = (int64_t{origin.x} + b.x) * kOne + offset,
              by = (int64_t{origin.y} + b.y) * kOne + offset;
      if (ay == by) continue;  // a level edge crosses no row's centre line
      if (ay > by) std::swap(ax, bx), std::swap(ay, by);
      edges[count++] = {ax, ay, by, bx - ax, by - ay};
      top = std::min(top, ay), bottom = std::max(bottom, by);
    }
  }
  if (count == 0) return;
  // An edge crosses the rows whose centre lies in [its top, its bottom), where it is taken
  // a 1/256 pixel above the centre.
  const int64_t row_from = std::max<int64_t>(FirstRowFrom(top), 0);
  const int64_t row_to = std::min<int64_t>(FirstRowFrom(bottom), surface.height());
  for (int64_t y = row_from; y < row_to; ++y) {
    const int64_t sample = y * kOne + kHalf - 1;
    std::array<int64_t, Shape::kMostCorners> crossing;
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      if (y < FirstRowFrom(e.top_y) || y >= FirstRowFrom(e.bottom_y)) continue;
      // Kept in order as they come: a row has eight crossings at the most.
      // cairo cuts the polygon at the surface's sides first: a crossing beyond one lies on it.
      const int64_t x = std::clamp<int64_t>(e.top_x + FloorDiv((sample - e.top_y) * e.dx, e.dy),
                                            0, int64_t{surface.width()} * kOne);
      int at = crossings++;
      for (; at > 0 && crossing[at - 1] > x; --at) crossing[at] = crossing[at - 1];
      crossing[at] = x;
    }
    // Spans one column apart or less are one: the column between them is filled too.
    const auto fill = [&](int64_t from, int64_t to) {
      from = std::max<int64_t>(from, 0), to = std::min<int64_t>(to, surface.width());
      if (from < to)
        FillPixels(surface.row(static_cast<int>(y)) + from, static_cast<std::size_t>(to - from),
                   colour);
    };
    int64_t from = 0, to = INT64_MIN;
    for (int i = 0; i + 1 < crossings; i += 2) {
      const int64_t next_from = FirstColumnFrom(crossing[i]);
      const int64_t next_to = FirstColumnFrom(crossing[i + 1]);
      if (to != INT64_MIN && next_from <= to + 1) {
        to = std::max(to, next_to);
        continue;
      }
      if (to != INT64_MIN) fill(from, to);
      from = next_from, to = next_to;
    }
    if (to != INT64_MIN) fill(from, to);
  }
}

}  // namespace qlm
