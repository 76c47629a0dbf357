// The ship choice (GameState 2): the player's name, the ship type with its ratings and
// picture, and the launch.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;

// Each button's picture is its row of the panel lit, from the menu atlas; the rating bars
// (2) have none.
inline constexpr Button kShipChoiceButtons[] = {
    {1, {120, 90}, XYWH(0, 300, 400, 55), {121, 91, 520, 145}},     // the player's name
    {3, {120, 212}, XYWH(0, 422, 98, 61), {121, 211, 220, 270}},    // previous ship
    {4, {218, 212}, XYWH(98, 422, 98, 61), {221, 211, 320, 270}},   // next ship
    {2, {}, {}, {121, 271, 315, 335}},                              // the rating bars
    {5, {120, 335}, XYWH(0, 545, 400, 55), {121, 336, 520, 390}},   // launch
};

// After the drift: the panel with the row under the mouse lit, the ratings, the breathing
// picture and the names.
void DrawShipChoice(const World& world, Display& display);
// 1 opens the name box, 3 and 4 choose the previous and the next ship, 5 launches.
ClickResult ClickShipChoice(World& world, Services& services, Display& display);

}  // namespace qlm
