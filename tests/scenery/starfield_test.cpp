#include "scenery/starfield.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "tests/scenery/scenery_fixture.h"

namespace qlm {
namespace {

using testing::SceneryTest;

class StarfieldTest : public SceneryTest {
 protected:
  StarfieldTest() {
    for (auto& layer : w.StarLayers) layer.fill({1 << 30, 1 << 30});  // far off every view
  }
  TRect CellOf(int layer, int row) const { return XYWH(8 * (layer - 1), 8 * row, 8, 8); }
};

TEST_F(StarfieldTest, EachStarDrawsRandom21600ThenRandom22000DividedByItsLayer) {
  World replay = w;
  GenerateStars(w);
  for (int n = 1; n <= kStarLayers; ++n)
    for (const TPoint star : w.StarLayers[n - 1]) {
      const int32_t r1 = Random(replay, 21600);
      const int32_t r2 = Random(replay, 22000);
      ASSERT_EQ(star, (TPoint{(r2 - 1000) / n, (r1 - 800) / n})) << "layer " << n;
    }
  EXPECT_EQ(w.RandSeed, replay.RandSeed);
}

// A star is drawn only strictly inside its layer's window, and only when its whole cell lies
// on the screen: top-left corners 1..632 by 1..472.
TEST_F(StarfieldTest, TheWindowIsStrictAndCellsAreNeverCut) {
  struct Case {
    TPoint view;
    int layer;
    TPoint star;
    bool drawn;
    TPoint at;  // the cell's top-left corner on the screen
  };
  // From (5000, 5000) layer 2 sees x 4680..5320 and y 4760..5240 around (5000, 5000).
  const Case cases[] = {
      {{5000, 5000}, 2, {4680, 5000}, false, {}},             // on the left border
      {{5000, 5000}, 2, {5320, 5000}, false, {}},             // on the right border
      {{5000, 5000}, 2, {5000, 4760}, false, {}},             // on the top border
      {{5000, 5000}, 2, {5000, 5240}, false, {}},             // on the bottom border
      {{5000, 5000}, 2, {4681, 4761}, true, {1, 1}},          // the first corner drawn
      {{5000, 5000}, 2, {5312, 5232}, true, {632, 472}},      // the last corner drawn
      {{5000, 5000}, 2, {5313, 5000}, false, {}},             // a cell past the right edge
      {{5000, 5000}, 2, {5000, 5233}, false, {}},             // a cell past the bottom edge
      {{5000, 5000}, 6, {1666 - 319, 1666}, true, {1, 240}},  // (2 * 5000) div 6 = 1666
      // A view point left of the arena: (2 * -5) div 6 is -1, not -2, so the window runs
      // from -321.
      {{-5, -5}, 6, {-320, 0}, true, {1, 241}},
      {{-5, -5}, 1, {-330, -250}, false, {}},  // layer 1: -10 - 320 is the border itself
      {{-5, -5}, 1, {-329, -249}, true, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << c.layer << " star " << c.star.x << ","
                                      << c.star.y << " view " << c.view.x << "," << c.view.y);
    FillSurface(display.BackBuffer, 0);
    w.StarLayers[c.layer - 1][500] = c.star;
    DrawStarfield(w, display, c.view);
    w.StarLayers[c.layer - 1][500] = {1 << 30, 1 << 30};
    if (c.drawn) {
      EXPECT_EQ(Shown(c.at.x, c.at.y, CellOf(c.layer, 0)),
                Cell(display.StarSurface, CellOf(c.layer, 0)));
      EXPECT_GT(Lit(XYWH(c.at.x, c.at.y, 8, 8)), 0);
      EXPECT_EQ(Lit(XYWH(0, 0, kScreenWidth, kScreenHeight)), Lit(XYWH(c.at.x, c.at.y, 8, 8)));
    } else {
      EXPECT_EQ(Lit(XYWH(0, 0, kScreenWidth, kScreenHeight)), 0);
    }
  }
}

// Layer n passes 2 / n pixels per arena unit: a star seen at the centre from x 6000 lies
// 60 / n pixels further left seen from 6030. Every star is drawn from the row StarRow names.
TEST_F(StarfieldTest, LayerNPassesTwoOverNPixelsPerUnitInTheStarRow) {
  w.StarRow = 1;
  for (int n = 1; n <= kStarLayers; ++n) {
    SCOPED_TRACE(n);
    w.StarLayers[n - 1][0] = {2 * 6000 / n, 2 * 6000 / n};
    for (const int dx : {0, 30}) {
      FillSurface(display.BackBuffer, 0);
      DrawStarfield(w, display, {6000 + dx, 6000});
      EXPECT_EQ(Shown(320 - 2 * dx / n, 240, CellOf(n, 1)),
                Cell(display.StarSurface, CellOf(n, 1)));
    }
    w.StarLayers[n - 1][0] = {1 << 30, 1 << 30};
  }
}

// Far layers first: where stars of several layers meet, the nearest one is seen. Each
// layer's cell is painted a colour of its own, and a star of every layer from `nearest` to
// 6 is put at screen (100, 100).
TEST_F(StarfieldTest, NearerLayersCoverFartherOnes) {
  const TPoint view{5000, 5000};
  for (int n = 1; n <= kStarLayers; ++n) FillRect(display.StarSurface, CellOf(n, 0), 0x1111 * n);
  for (int nearest = 1; nearest <= kStarLayers; ++nearest) {
    SCOPED_TRACE(nearest);
    for (int n = 1; n <= kStarLayers; ++n)
      w.StarLayers[n - 1][0] = n < nearest ? TPoint{1 << 30, 1 << 30}
                                           : TPoint{2 * view.x / n - 320 + 100,
                                                    2 * view.y / n - 240 + 100};
    FillSurface(display.BackBuffer, 0);
    DrawStarfield(w, display, view);
    EXPECT_EQ(Shown(100, 100, CellOf(1, 0)), std::vector<uint16_t>(64, 0x1111 * nearest));
  }
}

TEST_F(StarfieldTest, TheDriftStartsAtTheArenaCentreAndNeverStandsStill) {
  // Seeds whose first or second draw of Random(11) is 5, the step that would be 0.
  int zero_x = 0, zero_y = 0;
  for (uint64_t seed = 1; seed < 400 && (!zero_x || !zero_y); ++seed) {
    w.RandSeed = seed;
    World replay = w;
    const int32_t x = Random(replay, 11) - 5, y = Random(replay, 11) - 5;
    StartDrift(w);
    EXPECT_EQ(w.DriftPoint, (TPoint{5000, 5000}));
    EXPECT_EQ(w.DriftStep.x, x == 0 ? 1 : x) << "seed " << seed;
    EXPECT_EQ(w.DriftStep.y, y == 0 ? 1 : y) << "seed " << seed;
    zero_x += x == 0, zero_y += y == 0;
  }
  EXPECT_GT(zero_x, 0);
  EXPECT_GT(zero_y, 0);
}

// Outside 0..10000 on an axis the step on it is drawn anew, pointing back inside; the x
// tests come before the y tests, the low ones before the high ones.
TEST_F(StarfieldTest, TheDriftBouncesOffTheArenaEdges) {
  struct Case {
    TPoint point;
    bool new_x, new_y, x_up, y_up;
  };
  const Case cases[] = {
      {{5000, 5000}, false, false, false, false}, {{0, 10000}, false, false, false, false},
      {{-1, 5000}, true, false, true, false},     {{10001, 5000}, true, false, false, false},
      {{5000, -5}, false, true, false, true},     {{5000, 10003}, false, true, false, false},
      {{-2, 10005}, true, true, true, false},     {{10002, -1}, true, true, false, true},
  };
  for (uint64_t seed = 1; seed <= 30; ++seed)
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << " seed " << seed);
      w.RandSeed = seed;
      w.DriftPoint = c.point;
      w.DriftStep = {3, -2};
      World replay = w;
      int x_step = 3, y_step = -2;
      if (c.new_x && c.x_up) x_step = Random(replay, 5) + 1;
      if (c.new_y && c.y_up) y_step = Random(replay, 5) + 1;
      if (c.new_x && !c.x_up) x_step = Random(replay, 5) - 5;
      if (c.new_y && !c.y_up) y_step = Random(replay, 5) - 5;
      AdvanceDrift(w);
      EXPECT_EQ(w.DriftStep, (Point16{static_cast<int16_t>(x_step), static_cast<int16_t>(y_step)}));
      EXPECT_NE(w.DriftStep.x, 0);
      EXPECT_NE(w.DriftStep.y, 0);
      EXPECT_EQ(w.DriftPoint, (TPoint{c.point.x + x_step, c.point.y + y_step}));
    }
}

TEST_F(StarfieldTest, TheMenuBackgroundDriftsClearsAndDrawsFromTheDriftPoint) {
  w.DriftPoint = {3000, 3000};
  w.DriftStep = {2, -1};
  w.StarLayers[1][7] = {3002 + 10, 2999 - 20};  // layer 2 at the new point's (330, 220)
  FillSurface(display.BackBuffer, 0xFFFF);
  AdvanceDrift(w);
  DrawDriftingBackground(w, display);
  EXPECT_EQ(w.DriftPoint, (TPoint{3002, 2999}));
  EXPECT_EQ(Shown(330, 220, CellOf(2, 0)), Cell(display.StarSurface, CellOf(2, 0)));
  EXPECT_EQ(Lit(XYWH(0, 0, kScreenWidth, kScreenHeight)), Lit(XYWH(330, 220, 8, 8)));
}

// Invulnerability granted during frame N: UpdateStarRow at the end of each frame picks the
// row the next frame draws, so frames N + 1 to N + 900 draw row 1.
TEST_F(StarfieldTest, InvulnerabilityShowsInTheNext900Frames) {
  w.InvulnerableFrames = 900;              // granted in frame N
  std::vector<uint8_t> row_of_frame(902);  // index k: frame N + k
  row_of_frame[0] = w.StarRow;
  for (int k = 1; k <= 901; ++k) {
    UpdateStarRow(w);  // the tail of frame N + k - 1
    row_of_frame[k] = w.StarRow;
  }
  EXPECT_EQ(row_of_frame[0], 0);
  for (int k = 1; k <= 900; ++k) ASSERT_EQ(row_of_frame[k], 1) << "frame N + " << k;
  EXPECT_EQ(row_of_frame[901], 0);
  EXPECT_EQ(w.InvulnerableFrames, 0);
  UpdateStarRow(w);
  EXPECT_EQ(w.InvulnerableFrames, 0);  // it never runs below 0
}

}  // namespace
}  // namespace qlm
