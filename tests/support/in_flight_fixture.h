// A launched ship in an empty arena, for tests of the in-flight frame and of what it calls.
#pragma once

#include <gtest/gtest.h>

#include "game/in_flight_frame.h"
#include "tests/support/game_fixture.h"
#include "tests/support/launch.h"

namespace qlm::testing {

// A launched type-0 ship with a full shield in the middle of an empty arena: the aliens and
// asteroids are parked in the far corner, the stations out of reach.
struct InFlightTest : ::testing::Test {
  InFlightTest() {
    World& w = world();
    LaunchShip(w);
    w.MissionMode = 2;
    for (TAlien& alien : w.Aliens) alien = {.Kind = 0, .X = 9000, .Y = 9000};
    for (TAsteroid& asteroid : w.Asteroids) asteroid = {.X = 9000, .Y = 9000};
    for (Point16& beamer : w.Beamers) beamer = {1000, 1000};
    game.platform.TakePlayedWaves();
  }
  World& world() { return game.world(); }
  void Frame() {
    game.platform.AdvanceFrame();
    ++world().FrameCount;
    qlm::Frame frame = game.form.NewFrame();
    InFlightFrame(frame);
  }
  // The launch took the start time `elapsed` milliseconds before the next frame's clock.
  void LaunchedAgo(uint32_t elapsed) {
    const uint32_t next_frame = game.platform.Ticks() + HeadlessPlatform::kFrameMs;
    world().MissionStartTicks = static_cast<int32_t>(next_frame - elapsed);
  }

  GameFixture game;
  Services& services = game.services();
  Display& display = game.form.display();
};

}  // namespace qlm::testing
