// The screens between the intro and a flight: the title with the main menu (GameState 0),
// the mission choice (3), the ship choice (2) and the credits (7). They change only the
// drift of the background and the credits' sprites.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void DrawTitleScreen(World& world, Services& services);
void DrawMissionChoice(World& world, Services& services);
void DrawShipChoice(World& world, Services& services);
void DrawCredits(World& world, Services& services);

}  // namespace qlm
