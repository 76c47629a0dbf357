/*
 * Checks how key presses and releases become the flags in World that the flight step reads. The
 * handlers are called directly on a bare World, without a platform, and can be given a table of
 * key bindings as a third argument. A press also refreshes the fire interval from the ship type,
 * whichever key it was.
 */
#include "core/keyboard.h"

#include <gtest/gtest.h>

#include "core/ships.h"
#include "platform/platform.h"

namespace qlm {
namespace {

struct KeyboardTest : ::testing::Test {
  World world;
};

TEST_F(KeyboardTest, EachFlightKeySetsAndClearsItsFlag) {
  struct Case {
    int key;
    // A pointer to a member lets one loop check three different flags.
    uint8_t World::*flag;
  };
  for (const Case c : {Case{vk::kControl, &World::FireKey}, Case{vk::kUp, &World::ThrustKey},
                       Case{vk::kDown, &World::BrakeKey}}) {
    FormKeyDown(world, c.key);
    EXPECT_EQ(world.*c.flag, 1) << c.key;
    FormKeyDown(world, c.key);  // a repeated key-down changes nothing
    EXPECT_EQ(world.*c.flag, 1) << c.key;
    FormKeyUp(world, c.key);
    EXPECT_EQ(world.*c.flag, 0) << c.key;
  }
}

// One signed value holds the turn, 1 for left and -1 for right, with no memory of which keys are
// down. So any turn key released sets it to 0, even when the other is still held.
TEST_F(KeyboardTest, TheTurnKeyPressedLastWinsAndEitherReleaseStopsTheTurn) {
  FormKeyDown(world, vk::kLeft);
  EXPECT_EQ(world.TurnKey, 1);
  FormKeyDown(world, vk::kRight);
  EXPECT_EQ(world.TurnKey, -1);
  FormKeyUp(world, vk::kRight);
  EXPECT_EQ(world.TurnKey, 0);  // although Left is still held
  FormKeyDown(world, vk::kRight);
  FormKeyUp(world, vk::kLeft);
  EXPECT_EQ(world.TurnKey, 0);
}

TEST_F(KeyboardTest, AnyKeyPressTakesTheFireIntervalFromTheShipType) {
  world.ShipIndex = 5;
  // The braces make 'A' an int, as the elements of the list must share one type.
  for (int key : {int{'A'}, vk::kShift, vk::kSpace, vk::kLeft, 200}) {
    // 99 is neither type's interval, so a press that failed to set it would show.
    world.FireInterval = 99;
    FormKeyDown(world, key);
    EXPECT_EQ(world.FireInterval, 5) << key;
  }
  world.ShipIndex = 1;
  FormKeyDown(world, '7');
  EXPECT_EQ(world.FireInterval, 17);
}

// W A S D and Space are a second set beside the arrows and Ctrl; keys bound anew take the
// place of both, and a key may act for two actions at once.
TEST_F(KeyboardTest, EachActionTakesEveryKeyBoundToIt) {
  KeyBindings rebound = kDefaultKeys;
  // The new list replaces both default thrust keys, so Up no longer acts, while the turn keys stay
  // as copied and 'A' still turns.
  rebound[static_cast<int>(FlightAction::kThrust)] = {'I'};
  rebound[static_cast<int>(FlightAction::kFire)] = {'I', vk::kReturn};
  struct Case {
    const KeyBindings* keys;
    int key;
    int8_t thrust, fire, turn;
  };
  for (const Case c : {Case{&kDefaultKeys, 'W', 1, 0, 0}, Case{&kDefaultKeys, vk::kSpace, 0, 1, 0},
                       Case{&kDefaultKeys, 'A', 0, 0, 1}, Case{&kDefaultKeys, 'D', 0, 0, -1},
                       Case{&kDefaultKeys, 'I', 0, 0, 0}, Case{&rebound, 'I', 1, 1, 0},
                       Case{&rebound, vk::kUp, 0, 0, 0}, Case{&rebound, vk::kControl, 0, 0, 0},
                       Case{&rebound, vk::kReturn, 0, 1, 0}, Case{&rebound, 'A', 0, 0, 1}}) {
    SCOPED_TRACE(c.key);
    world = {};
    FormKeyDown(world, c.key, *c.keys);
    EXPECT_EQ(world.ThrustKey, c.thrust);
    EXPECT_EQ(world.FireKey, c.fire);
    EXPECT_EQ(world.TurnKey, c.turn);
    FormKeyUp(world, c.key, *c.keys);
    EXPECT_EQ(world.ThrustKey + world.FireKey + world.TurnKey, 0);
  }
}

TEST_F(KeyboardTest, OtherKeysChangeNoFlag) {
  FormKeyDown(world, vk::kControl);
  FormKeyDown(world, vk::kLeft);
  // The copy is taken after a first press because a press writes FireInterval; 'X' then writes the
  // same value again. The held keys would show a flag cleared by mistake.
  const World before = world;
  FormKeyDown(world, 'X');
  FormKeyUp(world, 'X');
  FormKeyUp(world, vk::kShift);
  EXPECT_EQ(world, before);
}

}  // namespace
}  // namespace qlm
