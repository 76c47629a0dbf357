// A whole game driven as a player drives it: mouse movements, clicks, keys and frames go
// through the form's handlers, as the machine delivers them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace qlm::testing {

class FrontEndTest : public ::testing::Test {
 protected:
  FrontEndTest() {
    world().SfxOn = 1;
    world().MusicOn = 1;
    Played();
  }

  World& world() { return game.world(); }
  Services& services() { return game.services(); }
  HeadlessPlatform& platform() { return game.platform; }

  void Move(int x, int y) { game.form.MouseMove(x, y); }
  void Click() { game.form.MouseDown(); }
  void ClickAt(int x, int y) {
    Move(x, y);
    Click();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform().AdvanceFrame();
      game.form.Tick();
    }
  }
  // The screen as a click on it would find it: GameState set, the mouse not yet moved.
  void Screen(qlm::Screen screen) { world().GameState = screen; }
  std::vector<std::string> Played() { return platform().TakePlayedWaves(); }

  GameFixture game;
};

}  // namespace qlm::testing
