// The results of a mission (GameState 5): the player, whether the mission was completed,
// the time played, the score, the kills and the kills per minute.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;
class ImageArchive;

inline constexpr Button kResultsButtons[] = {
    {1, {46, 400}, kBackButton, {47, 401, 296, 448}},       // back to the title
    {2, {342, 400}, kRankingButton, {343, 401, 592, 448}},  // the ranking
};

// After the drift: the breathing ship, the "scoring" picture, the texts, the buttons.
void DrawResults(const World& world, Display& display, const ImageArchive& pictures);
// 1: the title screen; 2: the ranking.
ClickResult ClickResults(World& world, Services& services, Display& display);

}  // namespace qlm
