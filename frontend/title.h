// The title screen with the main menu (GameState 0): start, ranking, credits and quit.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;

inline constexpr Button kTitleButtons[] = {
    {1, {185, 180}, MainMenuButton(1), {186, 181, 435, 228}},
    {2, {185, 228}, MainMenuButton(2), {186, 228, 435, 276}},
    {3, {185, 276}, MainMenuButton(3), {186, 276, 435, 324}},
    {4, {185, 324}, MainMenuButton(4), {186, 324, 435, 372}},
};

// After the drift: the title picture and the menu with the hover frame.
void DrawTitleScreen(const World& world, Display& display);
// Item 1 starts a mission and goes to the mission choice, 2 to the ranking, 3 to the
// credits; 4 stops the music and closes the game.
ClickResult ClickTitle(World& world, Services& services, Display& display);

}  // namespace qlm
