// The mouse in flight: the icon strip at the top of the screen and the confirmation box's
// yes and no buttons.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/mouse.h"

namespace qlm {

// The icon of the strip at (x, y), 0 for none.
uint8_t IconAt(int x, int y);
// Keeps the cursor shown, opens or closes the strip and picks the icon under the mouse.
void InFlightMouseMove(World& world, Services& services, int x, int y);
// The icon under the mouse, then the box's buttons at the mouse position.
ClickResult InFlightMouseDown(World& world, Services& services);

}  // namespace qlm
