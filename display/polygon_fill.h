// A polygon's inside filled row by row, pixel for pixel as cairo fills it without
// anti-aliasing: the intro's shrinking emblems are new polygons in every frame, and cairo,
// compositing its spans onto 16-bit pixels, took the larger part of such a frame.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "display/shape_cache.h"
#include "display/surface.h"

namespace qlm {

// The polygon shape's inside (its rings by the even-odd rule), its box's top-left corner at
// `origin`, cut to the surface; its box no larger than the shape cache draws (4096 a side).
// As cairo's rasteriser does, on corners in 24.8 fixed point: an edge crosses the rows whose
// centre lies in [its top, its bottom), at a 1/256 pixel above the centre, rounded down to a
// 1/256 pixel, and cut to the surface's sides; between two crossings are the columns whose
// centre lies at the first or right of it and left of the second; and two spans of a row
// one column apart or less are one.
void FillPolygonRows(Surface& surface, TPoint origin, const Shape& polygon, uint16_t colour);

}  // namespace qlm
