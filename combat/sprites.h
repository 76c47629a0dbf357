// The arena's sprites as the ship sees them: the aliens with their explosions, sparks and
// radar dots, the asteroids, and the ship itself at the screen centre.
#pragma once

#include "core/world.h"

namespace qlm {

class Display;

// Step 19, second: every alien and then every asteroid, in slot order.
void DrawAliens(const World& world, Display& display);
// Step 21.
void DrawShip(const World& world, Display& display);

}  // namespace qlm
