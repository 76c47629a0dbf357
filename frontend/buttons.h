// The screen buttons of the menus: which one lies at a mouse position, and their sounds.
#pragma once

#include <cstdint>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

// The number of the button of screen `game_state` at (x, y), 0 for none. Flight and the
// intro have no buttons of this kind.
uint8_t ButtonAt(uint8_t game_state, int x, int y);

// "select" when the mouse comes onto a button, "click" when one is clicked; both only while
// the sound effects are on.
void PlaySelect(const World& world, Services& services);
void PlayClick(const World& world, Services& services);

}  // namespace qlm
