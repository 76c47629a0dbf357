// The game's own fill of a polygon is cairo's, pixel for pixel, for polygons of any slant,
// convex or not, with a second ring or without, cut by the surface's edges or not, and for
// either pen offset.
#include "display/polygon_fill.h"

#include <gtest/gtest.h>

#include <random>

#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::SamePixels;

TEST(PolygonFill, FillsEveryPixelCairoFills) {
  constexpr int kSide = 48;
  constexpr Rgb kBrush{255, 255, 255};
  std::mt19937 random(2026);
  const auto in = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
  for (int i = 0; i < 4000; ++i) {
    const int corners = in(3, static_cast<int>(Shape::kMostCorners));
    const int second_ring = corners >= 6 && in(0, 1) ? in(3, corners - 3) : 0;
    std::array<TPoint, Shape::kMostCorners> points;
    // Small ranges, so that corners share rows and columns and edges meet pixel centres.
    const int reach = in(0, 1) ? 12 : 60;
    for (int c = 0; c < corners; ++c) points[c] = {in(-reach / 4, reach), in(-reach / 4, reach)};
    TPoint origin;
    Shape shape = PathShape(Shape::Kind::kPolygon, true, in(0, 3),
                            std::span<const TPoint>(points.data(), corners), origin);
    shape.second_ring = static_cast<uint8_t>(second_ring);
    SCOPED_TRACE(::testing::Message() << "polygon " << i << ", pen " << shape.pen_width);
    Surface by_cairo = FilledSurface(kSide, kSide, 0), own = FilledSurface(kSide, kSide, 0);
    PaintShape(by_cairo, origin, shape, kBrush);
    FillPolygonRows(own, origin, shape, ToRgb565(kBrush));
    ASSERT_TRUE(SamePixels(own, by_cairo));
  }
}

}  // namespace
}  // namespace qlm
