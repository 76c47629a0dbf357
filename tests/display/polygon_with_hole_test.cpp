// A polygon with a hole drawn straight shows what the intro's emblems showed as a polygon
// filled, its hole filled in the key colour and outlined, copied keyed: the hole's pixels are
// those under it, the rest as the two fills and outlines leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "display/canvas.h"
#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::NumberedSurface;
using testing::SamePixels;

constexpr int kPlaneWidth = 64, kPlaneHeight = 100;  // Numbered pixels are never black up to 64 wide
constexpr Rgb kInk{255, 255, 255};

struct Rings {
  std::array<TPoint, 4> outer;
  std::array<TPoint, 3> hole;
};

// A quadrilateral about a box that may stick out of the surface, and a triangle well inside
// it, every corner anywhere in its own part of the box.
Rings RandomRings(std::mt19937& random) {
  const auto in = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
  const int left = in(-20, 20), top = in(-20, 40), right = left + in(40, 70),
            bottom = top + in(40, 90);
  const int inset_x = (right - left) / 4, inset_y = (bottom - top) / 4;
  const auto near = [&](int x, int y, int dx, int dy) {
    return TPoint{x + in(0, dx / 2) * (x == left ? 1 : -1), y + in(0, dy / 2) * (y == top ? 1 : -1)};
  };
  Rings rings;
  rings.outer = {near(left, top, inset_x, inset_y), near(right, top, inset_x, inset_y),
                 near(right, bottom, inset_x, inset_y), near(left, bottom, inset_x, inset_y)};
  const int l = left + inset_x, t = top + inset_y, r = right - inset_x, b = bottom - inset_y;
  rings.hole = {TPoint{in(l, r), in(t, (t + b) / 2)}, TPoint{in(l, r), in(t, b)},
                TPoint{in(l, r), in((t + b) / 2, b)}};
  return rings;
}

void PrepareWhite(Canvas& canvas, int pen) {
  canvas.SetPenColour(kInk);
  canvas.SetPenWidth(pen);
  canvas.SetBrushSolid(true);
  canvas.SetBrushColour(kInk);
}

// As the emblems were drawn: on a black layer, the hole filled black, copied keyed.
Surface Layered(const Rings& rings, int pen) {
  Surface layer = FilledSurface(kPlaneWidth, kPlaneHeight, 0);
  Canvas& canvas = SurfaceCanvas(layer);
  PrepareWhite(canvas, pen);
  canvas.Polygon(rings.outer);
  canvas.SetBrushColour({0, 0, 0});
  canvas.Polygon(rings.hole);
  Surface under = NumberedSurface(kPlaneWidth, kPlaneHeight);
  BlitFast(under, 0, 0, layer, {0, 0, kPlaneWidth, kPlaneHeight}, Copy::kKeyed);
  return under;
}

Surface Straight(const Rings& rings, int pen) {
  Surface under = NumberedSurface(kPlaneWidth, kPlaneHeight);
  Canvas& canvas = SurfaceCanvas(under);
  PrepareWhite(canvas, pen);
  canvas.PolygonWithHole(rings.outer, rings.hole);
  return under;
}

TEST(PolygonWithHole, ShowsWhatTheHoleFilledInTheKeyColourShowedCopiedKeyed) {
  std::mt19937 random(19);
  for (int pen : {1, 2, 3}) {
    for (int i = 0; i < 400; ++i) {
      const Rings rings = RandomRings(random);
      SCOPED_TRACE(::testing::Message() << "pen " << pen << ", polygon " << i);
      const Surface layered = Layered(rings, pen), straight = Straight(rings, pen);
      ASSERT_TRUE(SamePixels(straight, layered));
      long under_hole = 0;
      for (int y = 0; y < kPlaneHeight; ++y)
        under_hole += std::count_if(straight.row(y), straight.row(y) + kPlaneWidth,
                                    [](uint16_t pixel) { return pixel != 0xFFFF; });
      EXPECT_GT(under_hole, 0);
    }
  }
}

}  // namespace
}  // namespace qlm
