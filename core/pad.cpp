/*
 * Keeps the gamepad's state in World's Pad and turns it into flight actions or cursor steps.
 * NotePadButton and NotePadStick record the input; FollowPad then compares the actions wanted now
 * with those in Pressed and passes the differences to the keyboard's press and release functions.
 * FireFromPad starts the fire, which FollowPad only keeps up or ends.
 */
#include "core/pad.h"

#include <algorithm>
#include <cstdlib>

#include "core/keyboard.h"

namespace qlm {
namespace {

constexpr uint8_t Bit(FlightAction action) { return uint8_t(1u << static_cast<int>(action)); }
constexpr uint8_t Bit(PadButton button) { return uint8_t(1u << static_cast<int>(button)); }

bool Holds(const TPad& pad, PadButton button) { return pad.Buttons & Bit(button); }

uint8_t Directions(const TPad& pad) {
  uint8_t pressed = 0;
  if (Holds(pad, PadButton::kUp) || pad.StickY < -kStickDeadZone)
    pressed |= Bit(FlightAction::kThrust);
  if (Holds(pad, PadButton::kDown) || pad.StickY > kStickDeadZone)
    pressed |= Bit(FlightAction::kBrake);
  if (Holds(pad, PadButton::kLeft) || pad.StickX < -kStickDeadZone)
    pressed |= Bit(FlightAction::kTurnLeft);
  if (Holds(pad, PadButton::kRight) || pad.StickX > kStickDeadZone)
    pressed |= Bit(FlightAction::kTurnRight);
  return pressed;
}

// Along one axis: the d-pad when one of its two buttons is held, else the stick.
int CursorSpeed(bool back, bool on, int stick) {
  // Both buttons of an axis held together cancel out, and the stick decides.
  if (back != on) return on ? kPadCursorMost : -kPadCursorMost;
  const int beyond = std::abs(stick) - kStickDeadZone;
  if (beyond <= 0) return 0;
  // The range beyond the dead zone maps to 1 to 12 pixels: a stick at 20000 is 12000 beyond, and 1
  // + 12000 * 11 / 24767 gives 6.
  const int speed = 1 + beyond * (kPadCursorMost - 1) / (kStickMost - kStickDeadZone);
  return stick < 0 ? -speed : speed;
}

}  // namespace

void NotePadButton(World& world, PadButton button, bool down) {
  const uint8_t bit = Bit(button);
  TPad& pad = world.Pad;
  pad.Buttons = static_cast<uint8_t>(down ? pad.Buttons | bit : pad.Buttons & ~bit);
}

void NotePadStick(World& world, int x, int y) {
  world.Pad.StickX = static_cast<int16_t>(std::clamp(x, -kStickMost - 1, kStickMost));
  world.Pad.StickY = static_cast<int16_t>(std::clamp(y, -kStickMost - 1, kStickMost));
}

void FollowPad(World& world, bool flies) {
  TPad& pad = world.Pad;
  uint8_t wanted = flies ? Directions(pad) : 0;
  // Fire is carried over from Pressed, so a south button already down when the flight begins does
  // not shoot.
  if (flies && Holds(pad, PadButton::kSouth)) wanted |= pad.Pressed & Bit(FlightAction::kFire);
  // Let go first, so that a stick swung from left to right in one movement turns right.
  for (int i = 0; i < kFlightActions; ++i) {
    const auto action = static_cast<FlightAction>(i);
    // Only actions the pad itself pressed are let go, so an idle pad leaves the keyboard's flags
    // alone.
    if (pad.Pressed & ~wanted & Bit(action)) ReleaseFlightAction(world, action);
  }
  for (int i = 0; i < kFlightActions; ++i) {
    const auto action = static_cast<FlightAction>(i);
    if (wanted & ~pad.Pressed & Bit(action)) PressFlightAction(world, action);
  }
  pad.Pressed = wanted;
}

void FireFromPad(World& world) {
  // Without this bit FollowPad would not know that the pad fires, and would not release the fire
  // key.
  world.Pad.Pressed |= Bit(FlightAction::kFire);
  PressFlightAction(world, FlightAction::kFire);
}

void LetGoOfPad(World& world) {
  for (int i = 0; i < kFlightActions; ++i) ReleaseFlightAction(world, static_cast<FlightAction>(i));
  world.Pad = {};
}

TPoint PadCursorStep(const TPad& pad) {
  return {CursorSpeed(Holds(pad, PadButton::kLeft), Holds(pad, PadButton::kRight), pad.StickX),
          CursorSpeed(Holds(pad, PadButton::kUp), Holds(pad, PadButton::kDown), pad.StickY)};
}

}  // namespace qlm
