// The gamepad as a player plays with it: the cursor and clicks in the menus, the flight, the
// "return to menu?" box, and a pad unplugged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pad.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/launch.h"

namespace qlm {
namespace {

using Waves = std::vector<std::string>;

class PadPlayTest : public testing::FrontEndTest {
 protected:
  void Press(PadButton button) { game.form.PadButtonDown(button); }
  void Release(PadButton button) { game.form.PadButtonUp(button); }
  void Stick(int x, int y) { game.form.PadStick(x, y); }
  // Frames until the mouse reaches column x, at most 100.
  void FramesUntilColumn(int x) {
    for (int i = 0; i < 100 && world().MousePos.x < x; ++i) Frames(1);
  }
};

// The stick moves the cursor a frame at a time as the mouse would, the new button under it
// plays "select", and the south button clicks; no flight key is pressed meanwhile.
TEST_F(PadPlayTest, InTheMenusTheStickMovesTheCursorAndTheSouthButtonClicks) {
  game.form.KeyDown(vk::kEscape);  // the title, with its pictures
  Move(100, 204);
  Played();
  Stick(kStickMost, -kStickDeadZone);
  Frames(1);
  EXPECT_EQ(world().MousePos, (TPoint{100 + kPadCursorMost, 204}));
  FramesUntilColumn(186);
  EXPECT_EQ(world().MousePos, (TPoint{196, 204}));
  EXPECT_EQ(world().HoverItem, 1);
  Stick(0, -kStickMost);
  Frames(1);
  EXPECT_EQ(world().MousePos, (TPoint{196, 204 - kPadCursorMost}));
  EXPECT_EQ(Played(), Waves{"select"});
  EXPECT_EQ(world().ThrustKey, 0);
  Stick(0, 0);
  Frames(1);
  EXPECT_EQ(world().MousePos, (TPoint{196, 204 - kPadCursorMost}));
  Press(PadButton::kSouth);
  EXPECT_EQ(world().GameState, kMissionChoice);
  EXPECT_EQ(Played(), Waves{"click"});
  EXPECT_EQ(world().FireKey, 0);
  // The d-pad moves it at full speed, and stops at the screen's edge.
  Press(PadButton::kLeft);
  Frames(30);
  EXPECT_EQ(world().MousePos.x, 0);
}

// In flight the pad flies and fires; Start asks "return to menu?", and while the box asks the
// pad lets go of the flight and points at the box's buttons instead, whose yes it clicks.
TEST_F(PadPlayTest, InFlightThePadFliesAndWhileTheBoxAsksItPointsAtItsButtons) {
  testing::LaunchShip(world());
  world().MissionMode = 2;
  Move(100, 288);
  Stick(0, -30000);
  Press(PadButton::kSouth);
  EXPECT_EQ(world().ThrustKey, 1);
  EXPECT_EQ(world().FireKey, 1);
  Frames(3);
  EXPECT_GT(world().ShipSpeed, 0);
  EXPECT_EQ(world().MousePos, (TPoint{100, 288})) << "the stick flies, it does not point";
  EXPECT_EQ(Played(), Waves{}) << "no click, and the salvo's sound only once the laser fires";
  Release(PadButton::kSouth);

  Played();
  Press(PadButton::kStart);
  EXPECT_EQ(world().ConfirmBox.Visible, 1);
  EXPECT_EQ(world().ConfirmBox.Prompt.view(), "return to menu?");
  EXPECT_EQ(Played(), Waves{"click"});
  EXPECT_EQ(world().ThrustKey, 0);
  Stick(kStickMost, 0);
  FramesUntilColumn(200);
  EXPECT_EQ(world().MousePos, (TPoint{208, 288}));
  EXPECT_EQ(world().ThrustKey + world().TurnKey, 0);
  Press(PadButton::kSouth);  // yes
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 1);
  EXPECT_EQ(world().FireKey, 0);
}

// A stick held through the launch flies as soon as the flight begins, but the south button
// that launched does not fire; a pad unplugged lets go of every flag, the keyboard's too.
TEST_F(PadPlayTest, TheFlightTakesThePadAsItIsAndAPadGoneLetsGoOfEverything) {
  Screen(kShipChoice);
  Move(300, 360);
  Stick(-30000, -30000);
  Press(PadButton::kSouth);  // launch
  ASSERT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(world().ThrustKey, 1);
  EXPECT_EQ(world().TurnKey, 1);
  EXPECT_EQ(world().FireKey, 0);
  Release(PadButton::kSouth);
  Press(PadButton::kSouth);
  EXPECT_EQ(world().FireKey, 1);
  game.form.KeyDown(vk::kDown);
  game.form.PadGone();
  EXPECT_EQ(world().ThrustKey + world().BrakeKey + world().TurnKey + world().FireKey, 0);
  EXPECT_EQ(world().Pad, TPad{});
  Frames(1);
  EXPECT_EQ(world().ThrustKey, 0);
}

}  // namespace
}  // namespace qlm
