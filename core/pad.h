// The gamepad: where it flies, its d-pad and its left stick beyond the dead zone press the
// direction keys of the flight and its south button the fire key; elsewhere they move the
// cursor and click (game/screens.h decides which, screen by screen). Writes Pad, and the
// flight flags it presses.
#pragma once

#include "base/types.h"
#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// Of 32767: a stick left at rest, or worn, never steers.
inline constexpr int kStickDeadZone = 8000;
// Pixels a frame the cursor moves with the stick pushed all the way, or the d-pad.
inline constexpr int kPadCursorMost = 12;

// What the pad holds.
void NotePadButton(World& world, PadButton button, bool down);
void NotePadStick(World& world, int x, int y);

// The flight keys the pad presses follow it: where it flies, its four directions, and fire
// for as long as the south button that fired stays down; elsewhere none.
void FollowPad(World& world, bool flies);
// The south button went down where the pad flies.
void FireFromPad(World& world);
// The pad went away: every flight flag is let go, whatever pressed it, and the pad holds
// nothing.
void LetGoOfPad(World& world);

// How far the pad moves the cursor in a frame: the d-pad at full speed, the stick from 1
// pixel at the dead zone's edge to kPadCursorMost.
TPoint PadCursorStep(const TPad& pad);

}  // namespace qlm
