// The canvas's shapes stepped straight into the pixels: a pixel is drawn when its centre lies
// inside the shape, which is how cairo draws without anti-aliasing. Nothing here allocates.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "display/surface.h"

namespace qlm {

struct PointD {
  double x = 0;
  double y = 0;
};

// The pixels of row y whose centres lie in [lo, hi], clipped to the surface.
void FillSpan(Surface& surface, int64_t y, double lo, double hi, uint16_t colour);

void FillEllipse(Surface& surface, PointD centre, double rx, double ry, uint16_t colour);
// The band of the given half width around the ellipse.
void StrokeEllipse(Surface& surface, PointD centre, double rx, double ry, double half_width,
                   uint16_t colour);

// Every point within the half width of the segment: a pen with round ends, so that segments
// meeting at a corner join round.
void StrokeSegment(Surface& surface, PointD a, PointD b, double half_width, uint16_t colour);

// The polygon through the points, moved by `offset` on both axes, filled by the even-odd
// rule. `crossings` is room for one row's edge crossings, grown when too small.
void FillPolygon(Surface& surface, std::span<const TPoint> points, double offset,
                 std::vector<double>& crossings, uint16_t colour);

// One-pixel lines from point to point, every step to one of the eight neighbours.
void OnePixelPolyline(Surface& surface, std::span<const TPoint> points, uint16_t colour);

}  // namespace qlm
