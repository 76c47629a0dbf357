// A game in flight for the combat tests: the ship at rest at (5000, 5000), every alien and
// asteroid parked still and far from it, sound effects on and a black back buffer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "display/draw.h"
#include "tests/support/lit_pixels.h"
#include "tests/support/game_fixture.h"
#include "tests/support/launch.h"

namespace qlm::testing {

// Every re-seed gives the same seed, so a test can replay the draws that follow one.
class FixedSeedPlatform : public HeadlessPlatform {
 public:
  uint64_t RandomizeSeed() override { return 4242; }
};

class CombatTest : public ::testing::Test {
 protected:
  CombatTest() {
    LaunchShip(w);
    w.MissionMode = 1;
    w.SfxOn = 1;
    for (TAlien& alien : w.Aliens) alien = {.Kind = 0, .X = 100, .Y = 100, .HitPoints = 12};
    for (TAsteroid& asteroid : w.Asteroids) asteroid = {.X = 100, .Y = 9000};
    FillSurface(display.BackBuffer, 0);
    game.platform.TakePlayedWaves();
  }

  // Non-black pixels of the back buffer inside the rectangle.
  int LitPixels(const TRect& r) const { return testing::LitPixels(display.BackBuffer, r); }
  std::vector<std::string> Played() { return game.platform.TakePlayedWaves(); }

  GameFixture game;
  World& w = game.world();
  Display& display = game.form.display();
  Services& services = game.services();
  FixedSeedPlatform fixed_seed;
  Services fixed_seed_services{game.form.sound(), fixed_seed, services.screens};
};

}  // namespace qlm::testing
