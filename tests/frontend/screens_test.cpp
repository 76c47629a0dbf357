
/*
 * Checks where the menu screens copy their sprites. A test paints one region of a sheet in a
 * marker colour, sets the world's fields, draws one frame with DrawScreen and compares the
 * bounding box that Where finds with the expected rectangle. This works because the fixture
 * blackens the sheets first, so the marker can come only from the painted region. Because Where
 * returns one box around all matching pixels, a second copy elsewhere would widen it and fail the
 * test too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/ships.h"
#include "tests/frontend/screen_fixture.h"

namespace qlm {
namespace {

using testing::kMarkA;
using testing::kMarkB;
using testing::ScreenTest;

struct HoverCase {
  Screen screen;
  uint8_t hover;
  std::optional<TRect> frame;  // where the hover frame shows, if anywhere
};

// GoogleTest builds a new fixture for each HoverCase, so neither painted sheets nor world fields
// carry over from one case to the next.
class HoverFrameTest : public ScreenTest, public ::testing::WithParamInterface<HoverCase> {};

// The hover frame is the only thing painted, in its rows of the button sheet; a number that
// belongs to another screen (left there until the mouse moves) shows nothing, or shows where
// its row would be.
TEST_P(HoverFrameTest, StandsOverTheButtonOfHoverItem) {
  const HoverCase& c = GetParam();
  FillRect(display().ButtonsSurface, XYWH(0, 384, 250, 48), kMarkA);
  world().GameState = c.screen;
  world().HoverItem = c.hover;
  world().MissionMode = 1;
  DrawScreen();
  EXPECT_EQ(Where(kMarkA), c.frame);
}

// Buttons in a menu column are 48 rows apart: title button 1 starts at row 180, so button 4 starts
// at 180 + 3 * 48 = 324.
INSTANTIATE_TEST_SUITE_P(
    Screens, HoverFrameTest,
    ::testing::Values(HoverCase{kTitle, 0, std::nullopt},
                      HoverCase{kTitle, 1, XYWH(185, 180, 250, 48)},
                      HoverCase{kTitle, 4, XYWH(185, 324, 250, 48)},
                      HoverCase{kTitle, 12, std::nullopt},
                      HoverCase{kMissionChoice, 3, XYWH(185, 276, 250, 48)},
                      HoverCase{kRanking, 1, XYWH(46, 10, 250, 48)},
                      HoverCase{kRanking, 2, XYWH(342, 10, 250, 48)},
                      HoverCase{kRanking, 3, XYWH(195, 68, 250, 48)},
                      HoverCase{kRanking, 4, XYWH(195, 400, 250, 48)},
                      HoverCase{kRanking, 5, std::nullopt},
                      HoverCase{kResults, 1, XYWH(46, 400, 250, 48)},
                      HoverCase{kResults, 2, XYWH(342, 400, 250, 48)},
                      HoverCase{kResults, 11, std::nullopt},
                      HoverCase{kResults, 14, std::nullopt},
                      // The credits' back button and its frame are 47 rows high.
                      HoverCase{kCredits, 1, XYWH(192, 320, 250, 47)},
                      HoverCase{kCredits, 2, std::nullopt}));

TEST_F(ScreenTest, RankingSelectsTheTabOfTheMissionShownUnderTheHoverFrame) {
  FillRect(display().ButtonsSurface, XYWH(0, 432, 250, 48), kMarkB);
  world().GameState = kRanking;
  for (const auto& [mission, tab] : {std::pair{1, XYWH(46, 10, 250, 48)},
                                     std::pair{2, XYWH(342, 10, 250, 48)},
                                     std::pair{3, XYWH(195, 68, 250, 48)}}) {
    // The missions share one back buffer, so each frame must wipe the tab before it: if mission
    // 1's tab stayed, mission 2's box would run from x 46 to 592 instead of starting at 342.
    world().MissionMode = mission;
    DrawScreen();
    EXPECT_EQ(Where(kMarkB), tab) << "mission " << mission;
  }
  world().MissionMode = 4;  // no such table: nothing selected, and no crash
  DrawScreen();
  EXPECT_EQ(Where(kMarkB), std::nullopt);
}

// The ship-choice panel's lit rows come from "menbutt2" in the atlas.
TEST_F(ScreenTest, ShipChoiceLightsTheRowUnderTheMouseButNotTheRatingBars) {
  // The paint stops at row 599 because the rating bars' strips start at row 600; they stay black
  // and cannot be taken for a lit row.
  FillRect(display().MenuSurface, XYWH(0, 300, 400, 300), kMarkA);
  world().GameState = kShipChoice;
  // Items 3 and 4 share one row, split at x 218: 120 + 98 is where the second half begins.
  const std::pair<uint8_t, std::optional<TRect>> cases[] = {
      {0, std::nullopt},
      {1, XYWH(120, 90, 400, 55)},
      {2, std::nullopt},
      {3, XYWH(120, 212, 98, 61)},
      {4, XYWH(218, 212, 98, 61)},
      {5, XYWH(120, 335, 400, 55)},
      {6, std::nullopt},
      {13, std::nullopt},
  };
  for (const auto& [hover, lit] : cases) {
    world().HoverItem = hover;
    DrawScreen();
    EXPECT_EQ(Where(kMarkA), lit) << "HoverItem " << int(hover);
  }
}

TEST_F(ScreenTest, RatingBarsAreAHundredAndOnePixelsPlusThreeQuartersOfTheRating) {
  // One colour per bar strip lets a single frame measure all three bars.
  FillRect(display().MenuSurface, XYWH(0, 600, 480, 15), kMarkA);
  FillRect(display().MenuSurface, XYWH(0, 615, 480, 15), kMarkB);
  FillRect(display().MenuSurface, XYWH(0, 630, 480, 15), 0x001F);
  world().GameState = kShipChoice;
  world().ShipIndex = 2;
  // The widths below are worked out from these ratings, so a changed ship table stops the test
  // here. Shield 40 gives 101 + 30 = 131.
  ASSERT_EQ(Ships[2].SpeedRating, 90);
  ASSERT_EQ(Ships[2].ShieldRating, 40);
  ASSERT_EQ(Ships[2].FireRating, 50);
  DrawScreen();
  EXPECT_EQ(Where(kMarkA), XYWH(127, 280, 168, 15));   // speed 90: 67.5 cut to 67
  EXPECT_EQ(Where(kMarkB), XYWH(127, 295, 131, 15));   // shield 40
  EXPECT_EQ(Where(0x001F), XYWH(127, 310, 138, 15));   // fire rate 50: 37.5 cut to 37
}

TEST_F(ScreenTest, ShipPicturesBreathe) {
  // Ship pictures are stacked 160 rows apart, so only ship 4's is painted and a wrong ShipIndex
  // offset would not give the expected box.
  FillRect(display().ShipgrSurface, XYWH(0, 160 * 4, 160, 160), kMarkA);
  world().ShipIndex = 4;
  // The picture keeps its centre while d moves size from width to height: on the ship choice it is
  // 184 - 2d by 136 + 2d around (420, 240), on the results 64 - 2d by 56 + 2d around (46, 190).
  struct Breath {
    Screen screen;
    int32_t frame;
    TRect picture;
  };
  for (const Breath& b : {
           Breath{kShipChoice, 6, XYWH(328, 172, 184, 136)},   // d = 0: wide
           Breath{kShipChoice, 12, XYWH(352, 148, 136, 184)},  // d = 24: tall
           Breath{kShipChoice, 9, XYWH(340, 160, 160, 160)},   // d = 12
           Breath{kResults, 8, XYWH(14, 162, 64, 56)},         // d = 0
           Breath{kResults, 16, XYWH(22, 154, 48, 72)},        // d = 8
       }) {
    world().GameState = b.screen;
    world().FrameCount = b.frame;
    DrawScreen();
    EXPECT_EQ(Where(kMarkA), b.picture) << "screen " << int(b.screen) << " frame " << b.frame;
  }
}

TEST_F(ScreenTest, MissionDescriptionShowsOnlyWhileAMissionButtonIsUnderTheMouse) {
  world().GameState = kMissionChoice;
  // Reads the back buffer as it is when called, so it must follow DrawScreen. Row 330 lies below
  // the last mission button, which ends at 276 + 48 = 324.
  auto lower_part_is_black = [&] {
    const Surface& back = display().BackBuffer;
    for (int y = 330; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        if (back.at(x, y) != 0) return false;
    return true;
  };
  for (uint8_t hover = 0; hover <= 3; ++hover) {
    world().HoverItem = hover;
    DrawScreen();
    EXPECT_EQ(lower_part_is_black(), hover == 0) << "HoverItem " << int(hover);
  }
}

}  // namespace
}  // namespace qlm
