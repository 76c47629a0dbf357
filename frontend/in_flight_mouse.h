// The mouse in flight: the icon strip at the top of the screen and the confirmation box's
// yes and no buttons; and Escape, the way back to the menu.
#pragma once

#include <cstdint>
#include <span>

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"

namespace qlm {

class Display;

// The icon of the strip at (x, y), 0 for none.
uint8_t IconAt(int x, int y);
// A mouse movement in flight keeps the cursor shown and opens or closes the strip.
void PointInFlight(World& world, Services& services, TPoint mouse);
// The icon under the mouse while the strip is open.
uint8_t StripIconAt(const World& world, std::span<const Button> buttons, TPoint mouse);
// The icon under the mouse, then the box's buttons at the mouse position.
ClickResult ClickInFlight(World& world, Services& services, Display& display);
// Escape, or the pad's Start: the "return to menu?" box opens as from its icon; a box that
// is open already closes, as by its no.
void AskReturnToMenu(World& world, Services& services);

}  // namespace qlm
