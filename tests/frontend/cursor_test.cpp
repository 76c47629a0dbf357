/*
 * Drives the mouse cursor frame by frame and checks its pixels, its trail and the idle limit that
 * hides it in flight. Draw clears the back buffer, steps the cursor, then draws it; the tests
 * afterwards read the back buffer or the World. Time comes from the platform's tick count, which a
 * test sets before the movement or frame it applies to.
 */
#include "frontend/cursor.h"

#include <gtest/gtest.h>

#include "display/display.h"
#include "display/draw.h"
#include "tests/frontend/front_end_fixture.h"

namespace qlm {
namespace {

class CursorTest : public testing::FrontEndTest {
 protected:
  // One frame's cursor on a black back buffer; true when anything was drawn.
  bool Draw() {
    Surface& back = game.form.display().BackBuffer;
    FillSurface(back, 0);
    StepCursor(world(), sketch, services());
    DrawCursor(world(), sketch, game.form.display());
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        if (back.at(x, y) != 0) return true;
    return false;
  }
  Sketch sketch;
};

TEST_F(CursorTest, TheCursorSitsAtTheMouseWithItsTipThereFromTheStart) {
  Screen(kTitle);
  ASSERT_TRUE(Draw());
  EXPECT_NE(game.form.display().BackBuffer.at(0, 0), 0) << "before any movement, at (0, 0)";
  Move(300, 200);
  Draw();
  EXPECT_NE(game.form.display().BackBuffer.at(300, 200), 0);
}

TEST_F(CursorTest, EachFrameMovesTheTrailOnePlaceAndStartsItAtTheMouse) {
  Screen(kTitle);
  // Every place gets its own position, so the shift shows: place 0 starts as (0, 0) and must end
  // as (10, 20), the old place 1.
  for (int i = 0; i < kSparkleCount; ++i) world().SparkleTrail[i] = {10 * i, 20 * i};
  const auto before = world().SparkleTrail;
  Move(100, 50);
  Draw();
  for (int i = 0; i + 1 < kSparkleCount; ++i) EXPECT_EQ(world().SparkleTrail[i], before[i + 1]);
  // The newest place is the last, 12 pixels left of and above the mouse: 100 - 12 and 50 - 12.
  EXPECT_EQ(world().SparkleTrail[kSparkleCount - 1], (TPoint{88, 38}));
}

TEST_F(CursorTest, InFlightTheCursorGoesFiveSecondsAfterTheLastMovement) {
  Screen(kInFlight);
  platform().SetTicks(2000000);
  Move(300, 300);
  platform().SetTicks(2000000 + 4999);
  EXPECT_TRUE(Draw());
  platform().SetTicks(2000000 + 5000);
  const World before = world();
  EXPECT_FALSE(Draw());
  EXPECT_EQ(world(), before) << "the trail does not move and no random number is drawn";

  Screen(kResults);  // only in flight
  EXPECT_TRUE(Draw());
}

TEST_F(CursorTest, TheIdleTimeIsRightAcrossAWrapOfTheTickCount) {
  Screen(kInFlight);
  platform().SetTicks(0xFFFFF000u);
  Move(300, 300);
  // Modulo 2^32, 0x100 - 0xFFFFF000 is 0x1100; comparing the raw values would put the movement in
  // the future.
  platform().SetTicks(0x100u);  // 4352 ms later
  EXPECT_TRUE(Draw());
  platform().SetTicks(0x400u);  // 5120 ms later
  EXPECT_FALSE(Draw());
}

}  // namespace
}  // namespace qlm
