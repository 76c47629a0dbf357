#include <gtest/gtest.h>

#include <cmath>

#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::NumberedSurface;
using testing::Pixels;

using testing::kBackground;

Surface Rotated(int x, int y, int w, int h, const TRect& rect, const Surface& src, double px,
                double py, bool keyed, int angle, int size_x = 64, int size_y = 64) {
  Surface dst = FilledSurface(size_x, size_y, kBackground);
  DrawRotated(dst, x, y, w, h, rect, src, px, py, keyed, angle);
  return dst;
}

// At angle 0 (and every whole turn) the picture is a keyed copy with the pivot on (x, y).
TEST(DrawRotated, WholeTurnsAreAKeyedCopyPlacedByThePivot) {
  const Surface sheet = NumberedSurface(40, 24, /*holes=*/true);
  const TRect sprite = XYWH(8, 4, 16, 12);
  const struct { double px, py; } pivots[] = {{0.5, 0.5}, {0, 0}, {0.25, 0.75}, {1, 1}};
  for (const auto& p : pivots) {
    const int left = 30 - static_cast<int>(p.px * 16);
    const int top = 20 - static_cast<int>(p.py * 12);
    Surface copy = FilledSurface(64, 64, kBackground);
    DrawImage(copy, left, top, true, sheet, sprite);
    for (const int angle : {0, 256, -256, 512}) {
      SCOPED_TRACE(::testing::Message() << "pivot " << p.px << "," << p.py << " angle " << angle);
      EXPECT_EQ(Pixels(Rotated(30, 20, 16, 12, sprite, sheet, p.px, p.py, true, angle)),
                Pixels(copy));
    }
  }
}

// Quarter turns, clockwise on screen, pixel for pixel; a non-square picture shows that the
// axes swap the right way. Pixel (sx, sy) of the 8 x 4 picture, turned about its centre at
// (20, 20), lands where `to` says.
TEST(DrawRotated, QuarterTurnsAreExactAndClockwise) {
  const Surface src = NumberedSurface(8, 4, /*holes=*/true);
  const struct {
    std::vector<int> angles;
    int left, top;  // the turned picture's top-left corner
    int (*col)(int sx, int sy);
    int (*row)(int sx, int sy);
  } turns[] = {
      {{64, -192, 320}, 18, 16, [](int, int sy) { return 3 - sy; }, [](int sx, int) { return sx; }},
      {{128, -128}, 16, 18, [](int sx, int) { return 7 - sx; }, [](int, int sy) { return 3 - sy; }},
      {{192, -64}, 18, 16, [](int, int sy) { return sy; }, [](int sx, int) { return 7 - sx; }},
  };
  for (const auto& t : turns) {
    Surface want = FilledSurface(64, 64, kBackground);
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 8; ++sx)
        if (src.at(sx, sy))
          want.row(t.top + t.row(sx, sy))[t.left + t.col(sx, sy)] = src.at(sx, sy);
    for (const int angle : t.angles) {
      SCOPED_TRACE(angle);
      EXPECT_EQ(Pixels(Rotated(20, 20, 8, 4, XYWH(0, 0, 8, 4), src, 0.5, 0.5, true, angle)),
                Pixels(want));
    }
  }
}

TEST(DrawRotated, AShipFacingRightDrawnAtAngle192FacesUp) {
  // The nose is the right-most column; heading 64 (up) is drawn at angle 256 - 64.
  Surface ship = FilledSurface(16, 16, 0);
  for (int y = 6; y < 10; ++y) ship.row(y)[15] = 0x07E0;
  const Surface dst = Rotated(32, 32, 16, 16, XYWH(0, 0, 16, 16), ship, 0.5, 0.5, true, 192);
  for (int x = 30; x < 34; ++x) EXPECT_EQ(dst.at(x, 24), 0x07E0) << x;
}

TEST(DrawRotated, ScalesTheSourceToTheGivenSize) {
  const Surface src = NumberedSurface(8, 4, /*holes=*/true);
  // Twice the size, unturned: every source pixel becomes 2 x 2.
  const Surface big = Rotated(16, 8, 16, 8, XYWH(0, 0, 8, 4), src, 0, 0, true, 0);
  // Twice the size and a quarter turn: the same, turned.
  const Surface turned = Rotated(30, 30, 16, 8, XYWH(0, 0, 8, 4), src, 0.5, 0.5, true, 64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      const uint16_t s = src.at(x / 2, y / 2);
      EXPECT_EQ(big.at(16 + x, 8 + y), s ? s : kBackground) << x << "," << y;
      // (x, y) of the scaled picture goes to column 7 - y, row x of the turned 8 x 16 box.
      EXPECT_EQ(turned.at(26 + 7 - y, 22 + x), s ? s : kBackground) << x << "," << y;
    }
}

TEST(DrawRotated, OpaqueDrawsBlackToo) {
  const Surface src = NumberedSurface(8, 8, /*holes=*/true);
  const Surface dst = Rotated(4, 4, 8, 8, XYWH(0, 0, 8, 8), src, 0.5, 0.5, false, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.at(x, y), src.at(x, y));
}

// An eighth of a turn keeps the area and draws only the source's pixels, the centre pixel on
// the pivot.
TEST(DrawRotated, AnyAngleDrawsTheTurnedSquare) {
  const Surface src = NumberedSurface(16, 16);
  for (const int angle : {32, 16, 200, -7}) {
    SCOPED_TRACE(angle);
    const Surface dst = Rotated(32, 32, 16, 16, XYWH(0, 0, 16, 16), src, 0.5, 0.5, true, angle);
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (dst.at(x, y) != kBackground) {
          ++drawn;
          const int v = dst.at(x, y) - 1;
          EXPECT_TRUE(v % 64 < 16 && v / 64 < 16) << x << "," << y;
          EXPECT_LT(std::hypot(x + 0.5 - 32, y + 0.5 - 32), 8 * std::sqrt(2.0) + 1);
        }
    EXPECT_NEAR(drawn, 256, 12);
  }
  // 45 degrees: the corners of the square point up, down, left and right.
  const Surface diamond = Rotated(32, 32, 16, 16, XYWH(0, 0, 16, 16), src, 0.5, 0.5, true, 32);
  EXPECT_NE(diamond.at(32, 22), kBackground);
  EXPECT_EQ(diamond.at(24, 24), kBackground);
}

// Clipped at every edge: the part on the destination is the same as unclipped. At the right
// and bottom the same request goes to a larger surface; at the left and top a quarter turn,
// which is exact, is moved by whole pixels.
TEST(DrawRotated, ClipsToTheDestination) {
  const Surface src = NumberedSurface(16, 16, /*holes=*/true);
  const struct {
    int x, y, angle, shift;
  } places[] = {{58, 30, 20, 0}, {30, 60, 20, 0}, {62, 62, 200, 0}, {2, 30, 64, 60},
                {30, 2, 64, 60}, {1, 1, 192, 60}, {-10, 5, 128, 60}};
  for (const auto p : places) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y << " angle " << p.angle);
    const Surface part =
        Rotated(p.x, p.y, 32, 32, XYWH(0, 0, 16, 16), src, 0.5, 0.5, true, p.angle);
    const Surface whole = Rotated(p.x + p.shift, p.y + p.shift, 32, 32, XYWH(0, 0, 16, 16), src,
                                  0.5, 0.5, true, p.angle, 140, 140);
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        drawn += part.at(x, y) != kBackground;
        ASSERT_EQ(part.at(x, y), whole.at(x + p.shift, y + p.shift)) << x << "," << y;
      }
    EXPECT_GT(drawn, 0);
  }
}

// Nothing is read outside the source surface, whatever the rectangle says.
TEST(DrawRotated, SourcePixelsOutsideTheSourceAreLeftOut) {
  const Surface src = NumberedSurface(8, 8);
  const Surface dst = Rotated(0, 0, 16, 16, XYWH(-4, -4, 16, 16), src, 0, 0, false, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
      EXPECT_EQ(dst.at(x, y), inside ? src.at(x - 4, y - 4) : kBackground) << x << "," << y;
    }
}

TEST(DrawRotated, DegenerateRequestsDrawNothing) {
  const Surface src = NumberedSurface(8, 8);
  const struct {
    const char* what;
    int w, h;
    TRect rect;
    double px;
  } cases[] = {
      {"zero width", 0, 8, XYWH(0, 0, 8, 8), 0.5},
      {"negative height", 8, -8, XYWH(0, 0, 8, 8), 0.5},
      {"empty source", 8, 8, XYWH(0, 0, 0, 8), 0.5},
      {"source wholly outside", 8, 8, XYWH(20, 0, 8, 8), 0.5},
      {"pivot not a number", 8, 8, XYWH(0, 0, 8, 8), std::nan("")},
      {"pivot infinite", 8, 8, XYWH(0, 0, 8, 8), INFINITY},
      {"enormous, far off", 1 << 30, 1 << 30, XYWH(0, 0, 8, 8), 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pixels(Rotated(32, 32, c.w, c.h, c.rect, src, c.px, 0.5, true, 10)),
              Pixels(FilledSurface(64, 64, kBackground)));
  }
}

}  // namespace
}  // namespace qlm
