// A shape looks the same whether cairo draws it straight onto the surface or its kept mask
// is filled in, the first time and every time after, wherever it lies and however it is cut
// by the surface's edges.
#include "display/shape_cache.h"

#include <gtest/gtest.h>

#include "display/surface.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;

constexpr Rgb kPen{0, 255, 0};

struct Case {
  const char* what;
  Shape shape;
  TPoint origin;
};

Shape Box(Shape::Kind kind, bool fill, int pen, int w, int h) {
  return BoxShape(kind, fill, pen, 0, 0, w, h);
}

Shape Path(Shape::Kind kind, bool fill, int pen, std::initializer_list<TPoint> points) {
  TPoint origin;
  return PathShape(kind, fill, pen, std::span<const TPoint>(points.begin(), points.size()), origin);
}

TEST(ShapeCache, AKeptShapeLooksAsCairoDrawsItStraight) {
  const Case cases[] = {
      {"ring, one-pixel pen", Box(Shape::Kind::kEllipse, false, 1, 28, 28), {20, 20}},
      {"ring, two-pixel pen", Box(Shape::Kind::kEllipse, false, 2, 36, 36), {10, 14}},
      {"filled ellipse", Box(Shape::Kind::kEllipse, true, 1, 31, 17), {5, 30}},
      {"frame, pen 0", Box(Shape::Kind::kRectangle, false, 0, 50, 40), {8, 8}},
      {"frame, pen 8, round corners", Box(Shape::Kind::kRectangle, false, 8, 60, 44), {12, 9}},
      {"filled quadrilateral",
       Path(Shape::Kind::kPolygon, true, 1, {{0, 0}, {30, 0}, {30, 50}, {0, 50}}),
       {4, 4}},
      {"filled triangle, slanted edges",
       Path(Shape::Kind::kPolygon, true, 1, {{0, 0}, {37, 29}, {3, 61}}),
       {30, 4}},
      {"triangle outline",
       Path(Shape::Kind::kPolygon, false, 1, {{0, 0}, {20, 25}, {0, 50}}),
       {40, 6}},
      {"wide line", Path(Shape::Kind::kPolyline, false, 3, {{0, 0}, {25, 10}, {5, 40}}), {30, 20}},
      {"cut by the left and top edges", Box(Shape::Kind::kEllipse, false, 2, 40, 40), {-15, -22}},
      {"cut by the right and bottom edges",
       Box(Shape::Kind::kRectangle, false, 3, 40, 40),
       {60, 50}},
  };
  // One cache for all: each mask is drawn where the one before it was.
  ShapeCache cache;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface straight = FilledSurface(80, 70, 0);
    PaintShape(straight, c.origin, c.shape, kPen);
    Surface made = FilledSurface(80, 70, 0);
    cache.Draw(made, c.origin, c.shape, kPen);  // the mask is made and filled in
    Surface again = FilledSurface(80, 70, 0);
    cache.Draw(again, c.origin, c.shape, kPen);  // the kept mask is filled in
    int lit = 0;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 80; ++x) {
        lit += straight.at(x, y) != 0;
        ASSERT_EQ(made.at(x, y), straight.at(x, y)) << x << "," << y;
        ASSERT_EQ(again.at(x, y), straight.at(x, y)) << x << "," << y;
      }
    EXPECT_GT(lit, 0);
  }
}

TEST(ShapeCache, AKeptShapeMovesWithItsOrigin) {
  ShapeCache cache;
  const Shape ring = Box(Shape::Kind::kEllipse, false, 2, 20, 20);
  Surface at_5 = FilledSurface(60, 60, 0), at_30 = FilledSurface(60, 60, 0);
  for (int i = 0; i < 3; ++i) {
    cache.Draw(at_5, {5, 5}, ring, kPen);
    cache.Draw(at_30, {30, 27}, ring, kPen);
  }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(at_5.at(x, y), at_30.at(x + 25, y + 22));
}

// A box set from outside the game must not ask for a mask of gigabytes: it draws nothing.
TEST(ShapeCache, AnEnormousOrEmptyBoxDrawsNothing) {
  ShapeCache cache;
  Surface s = FilledSurface(40, 40, 0);
  for (const Shape& shape :
       {BoxShape(Shape::Kind::kRectangle, false, 1, -2000000000, 0, 2000000000, 30),
        BoxShape(Shape::Kind::kEllipse, false, 1, 10, 10, 10, 30),
        BoxShape(Shape::Kind::kEllipse, false, 1, 10, 10, 5, 5)})
    for (int i = 0; i < 3; ++i) cache.Draw(s, {0, 0}, shape, kPen);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(s.at(x, y), 0);
}

}  // namespace
}  // namespace qlm
