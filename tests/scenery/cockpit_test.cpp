#include "scenery/cockpit.h"

#include <gtest/gtest.h>

#include <string>

#include "display/canvas.h"
#include "tests/scenery/scenery_fixture.h"

namespace qlm {
namespace {

using testing::SceneryTest;

constexpr uint16_t kLime = ToRgb565({0, 255, 0});
constexpr uint16_t kOrange = ToRgb565({255, 150, 50});

class CockpitTest : public SceneryTest {
 protected:
  CockpitTest() {
    for (Point16& b : w.Beamers) b = {0, 0};
  }
  void DrawStageOne() {
    FillSurface(display.BackBuffer, 0);
    DrawCockpit(w, display);
  }
  template <class Draw>
  void OnCanvas(Draw draw) {
    FillSurface(display.BackBuffer, 0);
    Canvas& canvas = SurfaceCanvas(display.BackBuffer);
    draw(canvas);
    ReleaseCanvas(canvas);
  }
  // Rows top..bottom as `draw` leaves them and as `expected` does, both on black.
  template <class Draw, class Expected>
  void ExpectRowsAlike(int top, int bottom, Draw draw, Expected expected) {
    const TRect rows = XYWH(0, 0, kScreenWidth, bottom - top);
    OnCanvas(draw);
    const std::vector<uint16_t> drawn = Shown(0, top, rows);
    OnCanvas(expected);
    EXPECT_EQ(drawn, Shown(0, top, rows));
  }
};

// Column (Shield × 7) div ShieldRating of the ship's row; a column off the sheet draws
// nothing.
TEST_F(CockpitTest, TheShieldGaugeShowsTheColumnOfTheShieldsShare) {
  struct Case {
    int8_t ship;
    int8_t shield;
    int column;  // -1: no gauge
  };
  const Case cases[] = {
      {0, 60, 7},   {0, 0, 0},  {0, 59, 6}, {0, 9, 1},
      {0, 8, 0},    {4, 90, 7}, {4, 45, 3}, {0, -5, 0},  // -35 div 60 is 0, toward zero
      {2, -20, -1},                                      // -140 div 40 is -3: off the sheet
      {0, 70, -1},  // above the rating: column 8 is off the sheet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ship " << int(c.ship) << " shield " << int(c.shield));
    w.ShipIndex = c.ship;
    w.Shield = c.shield;
    DrawStageOne();
    if (c.column < 0)
      EXPECT_EQ(Lit(XYWH(540, 36, 64, 64)), 0);
    else
      EXPECT_EQ(Shown(540, 36, XYWH(0, 0, 64, 64)),
                Cell(display.ShieldSurface, XYWH(64 * c.column, 64 * c.ship, 64, 64)));
  }
}

// The bar grows up from y 100 by (ShipSpeed × 12) div SpeedRating pixels; one too tall for
// the sheet is not drawn at all. (The dial's left ten columns lie under the speed readout.)
TEST_F(CockpitTest, TheSpeedBarRisesWithTheSpeedOverTheDial) {
  w.ShipSpeed = 0;
  DrawStageOne();
  const TRect dial_area = XYWH(470, 20, 56, 82);
  const std::vector<uint16_t> dial = Shown(470, 20, dial_area);
  for (const int32_t speed : {1, 40, 130, 240, 300, 400}) {
    SCOPED_TRACE(speed);
    w.ShipSpeed = speed;  // ship type 0: rating 60, top speed 240
    DrawStageOne();
    const int h = speed * 12 / 60;
    if (h == 0 || h > 64) {
      EXPECT_EQ(Shown(470, 20, dial_area), dial);
      continue;
    }
    for (int y = 20; y < 102; ++y)
      for (int x = 470; x < 526; ++x) {
        const bool in_bar = x >= 461 && x < 524 && y >= 100 - h && y < 100;
        const uint16_t bar =
            in_bar ? display.SpeedoSurface.at(x - 461 + 65, y - (100 - h) + 64 - h) : 0;
        const uint16_t expected = bar ? bar : dial[(y - 20) * 56 + (x - 470)];
        ASSERT_EQ(display.BackBuffer.at(x, y), expected) << x << "," << y;
      }
  }
}

TEST_F(CockpitTest, TheShipBlipMapsTheArenaOntoTheRadar) {
  const TRect blip{30, 25, 33, 28};
  for (const auto& [point, at] : {std::pair{TPoint{0, 0}, TPoint{429, 269}},
                                  std::pair{TPoint{10000, 10000}, TPoint{629, 469}},
                                  std::pair{TPoint{5049, 2550}, TPoint{529, 320}}}) {
    w.ShipPoint = point;
    DrawStageOne();
    EXPECT_EQ(Shown(at.x, at.y, blip), Cell(display.BeamerSurface, blip)) << point.x;
  }
}

TEST_F(CockpitTest, PickupsBlinkOnTheRadarInEvenFrames) {
  w.Pickups.push_front({0, 700, 9400});
  w.Pickups.push_front({2, 9950, 50});
  const TRect blip{310, 25, 312, 27};
  for (const int32_t frame : {40, 41}) {
    w.FrameCount = frame;
    DrawStageOne();
    for (const TPoint at : {TPoint{443, 457}, TPoint{628, 270}}) {
      if (frame % 2 == 0)
        EXPECT_EQ(Shown(at.x, at.y, blip), Cell(display.BeamerSurface, blip)) << at.x;
      else
        EXPECT_NE(Shown(at.x, at.y, blip), Cell(display.BeamerSurface, blip)) << at.x;
    }
  }
}

// k = (TurboFrames mod 16) + 1: the lime ring of radius 2k, the orange one of 32 - 2k, both
// two pixels wide; none without turbo. The brush is left clear either way.
TEST_F(CockpitTest, TurboRingsFollowTheTurboCount) {
  struct Case {
    uint8_t turbo;
    int lime, orange;  // radii, 0 for none
  };
  const Case cases[] = {{200, 18, 14}, {16, 2, 30}, {15, 32, 0}, {1, 4, 28}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.turbo));
    w.TurboFrames = c.turbo;
    OnCanvas([&](Canvas& canvas) {
      DrawTurboRings(w, canvas);
      EXPECT_EQ(canvas.settings().pen_width, 1);
    });
    const auto ring = [](int r) {
      return r ? TRect{320 - r - 1, 240 - r - 1, 320 + r + 1, 240 + r + 1} : TRect{};
    };
    EXPECT_EQ(InkOf(kLime), ring(c.lime));
    EXPECT_EQ(InkOf(kOrange), ring(c.orange));
  }
  for (const uint8_t turbo : {0, 100}) {
    w.TurboFrames = turbo;
    OnCanvas([&](Canvas& canvas) {
      canvas.SetBrushSolid(true);
      DrawTurboRings(w, canvas);
      EXPECT_FALSE(canvas.settings().brush_solid) << int(turbo);
    });
  }
}

// f = |(FrameCount mod 15) - 7|: a ring of radius f round each station's radar point, in
// (0, 255 - 16 f, 255 - 16 f).
TEST_F(CockpitTest, RadarRingsPulseEveryFifteenFrames) {
  w.Beamers = {Point16{1000, 2000}, Point16{1000, 2000}, Point16{1000, 2000}, Point16{8000, 500}};
  for (const auto& [frame, f] : {std::pair{0, 7}, std::pair{7, 0}, std::pair{8, 1},
                                 std::pair{14, 7}, std::pair{22, 0}, std::pair{34, 3}}) {
    SCOPED_TRACE(frame);
    w.FrameCount = frame;
    OnCanvas([&](Canvas& canvas) { DrawCockpitTexts(w, canvas); });
    const uint16_t colour =
        ToRgb565({0, static_cast<uint8_t>(255 - 16 * f), static_cast<uint8_t>(255 - 16 * f)});
    const TRect first{449 - f, 309 - f, 449 + f, 309 + f}, last{589 - f, 279 - f, 589 + f, 279 + f};
    if (f == 0) {
      EXPECT_EQ(Lit(XYWH(400, 250, 240, 230)), 0);
      continue;
    }
    EXPECT_EQ(InkOf(colour), (TRect{first.Left, last.Top, last.Right, first.Bottom}));
    EXPECT_EQ(Lit(XYWH(400, 250, 240, 230)), Lit(first) + Lit(last));
  }
}

// The texts of stage 2, compared with the same texts written by a canvas.
TEST_F(CockpitTest, TheTooltipNamesTheIconUnderTheMouseInTheTickersColour) {
  const struct {
    uint8_t hover;
    const char* tip;
  } cases[] = {{11, "sound on/off"},
               {12, "music on/off"},
               {13, "surrender"},
               {14, "terminate (no scoring)"},
               {10, ""},
               {15, ""},
               {0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.hover));
    w.HoverItem = c.hover;
    ExpectRowsAlike(
        60, 100,
        [&](Canvas& canvas) {
          canvas.SetFontColour({0, 200, 55});  // as the ticker left it
          DrawCockpitTexts(w, canvas);
        },
        [&](Canvas& canvas) {
          canvas.SetFontColour({0, 200, 55});
          canvas.SetFontSize(14);
          canvas.TextOut(4, 68, c.tip);
        });
  }
}

TEST_F(CockpitTest, TheShieldPercentageShowsItsSignAndNoSpaceAfterTheColon) {
  const struct {
    int8_t ship, shield;
    const char* text;
  } cases[] = {{0, 60, "Shield :100 %"}, {0, 0, "Shield :0 %"},   {0, 31, "Shield :51 %"},
               {0, -5, "Shield :-8 %"},  {2, 30, "Shield :75 %"}, {0, 127, "Shield :211 %"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w.ShipIndex = c.ship;
    w.Shield = c.shield;
    ExpectRowsAlike(
        105, 130,
        [&](Canvas& canvas) {
          DrawCockpitTexts(w, canvas);
          EXPECT_EQ(canvas.settings().font_colour, (Rgb{0, 255, 0}));
          EXPECT_EQ(canvas.settings().font_size, 8);
        },
        [&](Canvas& canvas) {
          canvas.SetFontColour({0, 255, 0});
          canvas.SetFontSize(8);
          canvas.TextOut(540, 110, c.text);
        });
  }
}

}  // namespace
}  // namespace qlm
