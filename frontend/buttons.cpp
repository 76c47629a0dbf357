#include "frontend/buttons.h"

#include "sound/sound.h"

namespace qlm {
namespace {

// Both ends of both ranges belong to the button.
struct HitArea {
  uint8_t game_state;
  uint8_t button;
  int left, right, top, bottom;
};

// Where two areas of one screen overlap, the later one wins. Some areas reach past the
// pictures the screens draw (the mission buttons to x = 454); they are kept as they are.
constexpr HitArea kHitAreas[] = {
    // Title: the four main-menu buttons, 48 rows apart.
    {kTitle, 1, 186, 434, 181, 227},
    {kTitle, 2, 186, 434, 228, 275},
    {kTitle, 3, 186, 434, 276, 323},
    {kTitle, 4, 186, 434, 324, 371},
    // Mission choice.
    {kMissionChoice, 1, 186, 454, 181, 227},
    {kMissionChoice, 2, 186, 454, 228, 275},
    {kMissionChoice, 3, 186, 454, 276, 323},
    // Ship choice: name, previous, next, rating bars, launch.
    {kShipChoice, 1, 121, 519, 91, 144},
    {kShipChoice, 3, 121, 219, 211, 269},
    {kShipChoice, 4, 221, 319, 211, 269},
    {kShipChoice, 2, 121, 314, 271, 334},
    {kShipChoice, 5, 121, 519, 336, 389},
    // Ranking: back, then the three table tabs.
    {kRanking, 4, 196, 444, 401, 447},
    {kRanking, 1, 47, 295, 11, 57},
    {kRanking, 2, 343, 591, 11, 57},
    {kRanking, 3, 196, 444, 59, 105},
    // Results: back to the title, the ranking.
    {kResults, 1, 47, 295, 401, 447},
    {kResults, 2, 343, 591, 401, 447},
    // Credits: back.
    {kCredits, 1, 196, 444, 321, 367},
};

}  // namespace

uint8_t ButtonAt(uint8_t game_state, int x, int y) {
  uint8_t button = 0;
  for (const HitArea& area : kHitAreas) {
    if (area.game_state == game_state && x >= area.left && x <= area.right && y >= area.top &&
        y <= area.bottom)
      button = area.button;
  }
  return button;
}

void PlaySelect(const World& world, Services& services) {
  if (world.SfxOn) services.sound.PlayWave("select");
}

void PlayClick(const World& world, Services& services) {
  if (world.SfxOn) services.sound.PlayWave("click");
}

}  // namespace qlm
