#include "frontend/buttons.h"

#include <gtest/gtest.h>

#include "core/world.h"
#include "game/screens.h"

namespace qlm {
namespace {

// Points on and just past the edges that matter.
TEST(ButtonAt, EdgesOfTheHitAreasOnEveryScreen) {
  struct Probe {
    uint8_t state;
    int x, y;
    uint8_t button;
  };
  const Probe probes[] = {
      // Title: four buttons 48 rows apart, 186..434 wide.
      {kTitle, 186, 181, 1}, {kTitle, 434, 227, 1}, {kTitle, 300, 228, 2},
      {kTitle, 300, 275, 2}, {kTitle, 300, 276, 3}, {kTitle, 300, 324, 4},
      {kTitle, 300, 371, 4}, {kTitle, 300, 180, 0}, {kTitle, 300, 372, 0},
      {kTitle, 185, 200, 0}, {kTitle, 435, 200, 0}, {kTitle, 454, 200, 0},
      // Mission choice: three buttons that react up to x = 454.
      {kMissionChoice, 454, 181, 1}, {kMissionChoice, 455, 181, 0},
      {kMissionChoice, 186, 323, 3}, {kMissionChoice, 300, 324, 0},
      // Ship choice: name, arrows with a gap at x = 220, rating bars, launch.
      {kShipChoice, 121, 91, 1}, {kShipChoice, 519, 144, 1}, {kShipChoice, 300, 145, 0},
      {kShipChoice, 219, 211, 3}, {kShipChoice, 220, 240, 0}, {kShipChoice, 221, 269, 4},
      {kShipChoice, 319, 240, 4}, {kShipChoice, 320, 240, 0}, {kShipChoice, 300, 270, 0},
      {kShipChoice, 314, 271, 2}, {kShipChoice, 315, 300, 0}, {kShipChoice, 121, 334, 2},
      {kShipChoice, 121, 336, 5}, {kShipChoice, 519, 389, 5}, {kShipChoice, 300, 335, 0},
      // Ranking: the tabs and back; tab 3 at 59..105 though its picture is at y 68.
      {kRanking, 47, 11, 1}, {kRanking, 295, 57, 1}, {kRanking, 296, 30, 0},
      {kRanking, 343, 11, 2}, {kRanking, 591, 57, 2}, {kRanking, 196, 59, 3},
      {kRanking, 444, 105, 3}, {kRanking, 300, 58, 0}, {kRanking, 196, 401, 4},
      {kRanking, 444, 447, 4}, {kRanking, 300, 448, 0},
      // Results: back to the title, the ranking.
      {kResults, 47, 401, 1}, {kResults, 295, 447, 1}, {kResults, 343, 401, 2},
      {kResults, 591, 447, 2}, {kResults, 320, 420, 0},
      // Credits: back at 321..367, a row below its picture.
      {kCredits, 196, 321, 1}, {kCredits, 444, 367, 1}, {kCredits, 300, 320, 0},
      {kCredits, 300, 368, 0},
      // No buttons of this kind in flight, in the intro or on a screen that does not exist.
      {kInFlight, 300, 200, 0}, {kIntro, 300, 200, 0}, {6, 300, 200, 0},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(ButtonAt(EntryOf(static_cast<Screen>(p.state)).buttons, {p.x, p.y}), p.button)
        << "screen " << int(p.state) << " at (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace
}  // namespace qlm
