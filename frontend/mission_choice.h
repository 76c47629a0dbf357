// The mission choice (GameState 3): the three missions, each described while the mouse is
// on it.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;

// The areas reach past the pictures, to x = 454.
inline constexpr Button kMissionChoiceButtons[] = {
    {1, {185, 180}, MissionButton(1), {186, 181, 455, 228}},
    {2, {185, 228}, MissionButton(2), {186, 228, 455, 276}},
    {3, {185, 276}, MissionButton(3), {186, 276, 455, 324}},
};

// After the drift: the title picture, the missions with the hover frame, and the
// description of the mission under the mouse.
void DrawMissionChoice(const World& world, Display& display);
// Any button: MissionMode takes its number, and the ship choice follows.
ClickResult ClickMissionChoice(World& world, Services& services, Display& display);

}  // namespace qlm
