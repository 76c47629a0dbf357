// The credits (GameState 7): the game's name and makers in a pulsing frame, with the shield
// gauges of the six ship types bouncing about behind.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;

// The back button's area starts four columns right of its picture.
inline constexpr Button kCreditsButtons[] = {
    {1, {192, 320}, kBackButton, {196, 321, 445, 368}},
};

// At the end of the intro: each gauge at a random place with a random velocity.
void PlaceCreditSprites(World& world);
// Every gauge moves on, turning back inside at the screen's edges.
void MoveCreditSprites(World& world);
// After the drift: the gauges, the frame, the texts and the back button.
void DrawCredits(const World& world, Display& display);
// The back button: the title screen.
ClickResult ClickCredits(World& world, Services& services, Display& display);

}  // namespace qlm
