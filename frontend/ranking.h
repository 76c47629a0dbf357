// The high-score tables (GameState 4): one table at a time, chosen by its tab.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "frontend/buttons.h"
#include "frontend/menu_pictures.h"

namespace qlm {

class Display;
class ImageArchive;

// The tabs of missions 1 to 3, then the back button.
inline constexpr Button kRankingButtons[] = {
    {1, {46, 10}, MissionButton(1), {47, 11, 296, 58}},
    {2, {342, 10}, MissionButton(2), {343, 11, 592, 58}},
    {3, {195, 68}, MissionButton(3), {196, 59, 445, 106}},
    {4, {195, 400}, kBackButton, {196, 401, 445, 448}},
};

// After the drift: the tabs with the selection and the hover frame, the "ranking" picture,
// the table of the mission in MissionMode, the back button.
void DrawRanking(const World& world, Display& display, const ImageArchive& pictures);
// A tab shows its table (MissionMode takes its number); the back button goes to the title.
ClickResult ClickRanking(World& world, Services& services, Display& display);

}  // namespace qlm
