// The mouse on every screen: which button lies under it (HoverItem) and what a click on it
// does. Writes MousePos, HoverItem and MouseMoveTicks, and whatever the clicked button
// changes (GameState, MissionMode, ShipIndex, the switches, the confirmation box...).
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

enum class ClickResult { kNone, kCloseGame };

void HandleMouseMove(World& world, Services& services, int x, int y);
// Any button acts the same, on the button in HoverItem.
ClickResult HandleMouseDown(World& world, Services& services);
// After every change of GameState: the button under the mouse on the new screen, so that a
// click acts on what it is on, not on a number left from the screen before. Plays nothing,
// since nothing new was pointed at.
void TakeHoverItemAnew(World& world);

}  // namespace qlm
