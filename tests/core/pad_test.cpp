#include "core/pad.h"

#include <gtest/gtest.h>

#include "core/keyboard.h"

namespace qlm {
namespace {

struct Flags {
  int thrust, brake, turn, fire;
  bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const World& world) {
  return {world.ThrustKey, world.BrakeKey, world.TurnKey, world.FireKey};
}

void PrintTo(const Flags& f, std::ostream* out) {
  *out << "thrust " << f.thrust << " brake " << f.brake << " turn " << f.turn << " fire "
       << f.fire;
}

struct PadTest : ::testing::Test {
  void Stick(int x, int y, bool flies = true) {
    NotePadStick(world, x, y);
    FollowPad(world, flies);
  }
  void Button(PadButton button, bool down, bool flies = true) {
    NotePadButton(world, button, down);
    FollowPad(world, flies);
  }
  World world;
};

// Beyond the dead zone the stick is a direction key, as the d-pad is; within it, nothing.
TEST_F(PadTest, TheStickBeyondTheDeadZoneAndTheDpadPressTheDirectionKeys) {
  const struct {
    int x, y;
    Flags flags;
  } sticks[] = {
      {0, 0, {0, 0, 0, 0}},
      {kStickDeadZone, -kStickDeadZone, {0, 0, 0, 0}},
      {0, -kStickDeadZone - 1, {1, 0, 0, 0}},
      {0, kStickMost, {0, 1, 0, 0}},
      {-kStickMost - 1, 0, {0, 0, 1, 0}},
      {kStickDeadZone + 1, -20000, {1, 0, -1, 0}},
  };
  for (const auto& c : sticks) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    world = {};
    Stick(c.x, c.y);
    EXPECT_EQ(FlagsOf(world), c.flags);
    Stick(0, 0);
    EXPECT_EQ(FlagsOf(world), (Flags{0, 0, 0, 0}));
  }
  const struct {
    PadButton button;
    Flags flags;
  } dpad[] = {
      {PadButton::kUp, {1, 0, 0, 0}},
      {PadButton::kDown, {0, 1, 0, 0}},
      {PadButton::kLeft, {0, 0, 1, 0}},
      {PadButton::kRight, {0, 0, -1, 0}},
      {PadButton::kStart, {0, 0, 0, 0}},
  };
  for (const auto& c : dpad) {
    SCOPED_TRACE(static_cast<int>(c.button));
    world = {};
    Button(c.button, true);
    EXPECT_EQ(FlagsOf(world), c.flags);
    Button(c.button, false);
    EXPECT_EQ(FlagsOf(world), (Flags{0, 0, 0, 0}));
  }
}

// Swung from left to right in one movement the stick turns right; a key held on the keyboard
// is let go of only when the pad lets go of the same flag.
TEST_F(PadTest, TheStickTurnsAsTheKeysDoAndLeavesTheKeyboardsFlagsAlone) {
  Stick(-20000, 0);
  EXPECT_EQ(world.TurnKey, 1);
  Stick(20000, 0);
  EXPECT_EQ(world.TurnKey, -1);
  FormKeyDown(world, vk::kUp);
  FormKeyDown(world, vk::kControl);
  Stick(0, 0);
  EXPECT_EQ(FlagsOf(world), (Flags{1, 0, 0, 1}));
}

// Where the pad does not fly it holds no flight key; back where it flies, what it holds
// presses them again, but fire only when the south button goes down anew.
TEST_F(PadTest, WhereThePadDoesNotFlyItHoldsNoFlightKey) {
  Stick(0, -30000);
  NotePadButton(world, PadButton::kSouth, true);
  FireFromPad(world);
  FollowPad(world, true);
  EXPECT_EQ(FlagsOf(world), (Flags{1, 0, 0, 1}));
  FollowPad(world, false);
  EXPECT_EQ(FlagsOf(world), (Flags{0, 0, 0, 0}));
  EXPECT_EQ(world.Pad.Pressed, 0);
  FollowPad(world, true);
  EXPECT_EQ(FlagsOf(world), (Flags{1, 0, 0, 0}));
  FireFromPad(world);
  Button(PadButton::kSouth, false);
  EXPECT_EQ(FlagsOf(world), (Flags{1, 0, 0, 0}));
}

// A pad that goes away lets go of every flight flag, also those the keyboard pressed.
TEST_F(PadTest, APadThatGoesAwayLetsGoOfEveryFlag) {
  FormKeyDown(world, vk::kControl);
  FormKeyDown(world, vk::kDown);
  Stick(-30000, -30000);
  Button(PadButton::kRight, true);
  LetGoOfPad(world);
  EXPECT_EQ(FlagsOf(world), (Flags{0, 0, 0, 0}));
  EXPECT_EQ(world.Pad, TPad{});
}

TEST_F(PadTest, TheCursorMovesWithTheStickFromOnePixelAndWithTheDpadAtFullSpeed) {
  const struct {
    int x, y;
    int buttons;
    TPoint step;
  } cases[] = {
      {kStickDeadZone, -kStickDeadZone, 0, {0, 0}},
      {kStickDeadZone + 1, -kStickDeadZone - 1, 0, {1, -1}},
      {kStickMost, -kStickMost - 1, 0, {kPadCursorMost, -kPadCursorMost}},
      {0, 0, 1 << static_cast<int>(PadButton::kLeft), {-kPadCursorMost, 0}},
      {0, 0, 1 << static_cast<int>(PadButton::kDown), {0, kPadCursorMost}},
      // Both of an axis held, the stick says.
      {20000, 0,
       (1 << static_cast<int>(PadButton::kLeft)) | (1 << static_cast<int>(PadButton::kRight)),
       {6, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    TPad pad{.StickX = static_cast<int16_t>(c.x), .StickY = static_cast<int16_t>(c.y),
             .Buttons = static_cast<uint8_t>(c.buttons)};
    EXPECT_EQ(PadCursorStep(pad), c.step);
  }
}

}  // namespace
}  // namespace qlm
