/*
 * Runs single flight frames on a prepared world and checks what each leaves behind. A test sets
 * world fields directly, places the launch with LaunchedAgo, calls Frame once and reads the
 * result. Where a test sets the tick count, it does so before LaunchedAgo, because the launch
 * moment is relative to it.
 */
#include "game/in_flight_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/canvas.h"
#include "core/mission.h"
#include "tests/support/in_flight_fixture.h"

namespace qlm {
namespace {

using testing::InFlightTest;

TEST_F(InFlightTest, MissionChecksEndTheTimedAndTheKillingMissions) {
  struct Case {
    int32_t mode;
    uint32_t elapsed;
    int32_t kills;
    uint8_t state;
  };
  // Mission 1 ends on time alone, between 179999 and 180000 ms. Mission 3 ends at 30 kills even at
  // 0 ms, and flies on with 29 however late it is.
  const Case cases[] = {
      {1, 179999, 0, kInFlight}, {1, 180000, 0, kResults}, {1, 4000000, 0, kResults},
      {2, 4000000, 99, kInFlight}, {3, 4000000, 29, kInFlight}, {3, 0, 30, kResults},
  };
  for (const Case& c : cases) {
    // The rows share one world, so a result left by the previous row must be cleared first.
    world().GameState = kInFlight;
    world().MissionCompleted = 0;
    world().MissionMode = c.mode;
    world().Kills = c.kills;
    LaunchedAgo(c.elapsed);
    Frame();
    EXPECT_EQ(world().GameState, c.state) << "mission " << c.mode << " after " << c.elapsed;
    EXPECT_EQ(world().MissionCompleted, c.state == kResults) << "mission " << c.mode;
  }
}

TEST_F(InFlightTest, MissionTimeIsRightAcrossAWrapOfTheTickCount) {
  world().MissionMode = 1;
  // This is 16 ticks short of the wrap; unsigned 32-bit subtraction still gives 100.
  game.platform.SetTicks(0xFFFFFFF0u);
  LaunchedAgo(100);  // the start lies before the wrap, the next frame after it
  Frame();
  EXPECT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(MissionElapsedMs(world()), 100);
  game.platform.SetTicks(0x7FFFFFF0u);  // and across the sign of the 32-bit value
  LaunchedAgo(180000);
  Frame();
  EXPECT_EQ(world().GameState, kResults);
}

TEST_F(InFlightTest, ASalvoFliesItsFirstStepInTheFrameThatFiresIt) {
  world().FireKey = 1;
  world().FrameCount = 9;  // the next frame is a fire tick
  Frame();
  for (int slot : {0, 1}) {
    const TShot& shot = world().Shots[slot];
    EXPECT_EQ(shot.Level, 1);
    EXPECT_EQ(shot.Age, 1);
    // One trail point set and the next still far away means exactly one step was flown.
    EXPECT_NE(shot.ShotTrail[0], kFarAway);
    EXPECT_EQ(shot.ShotTrail[1], kFarAway);
  }
}

TEST_F(InFlightTest, TheFrameThatEndsTheMissionRunsToTheEnd) {
  world().MissionMode = 1;
  LaunchedAgo(180000);
  world().ThrustKey = 1;
  // If the frame stopped at the time limit, Age would stay 3 and no smoke would appear at the
  // shot's starting point.
  world().Shots[20] = {.X = 5000, .Y = 5000, .Level = 1, .Heading = 1, .Age = 3, .Speed = 55};
  Frame();
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().ShipSpeed, 2);
  EXPECT_EQ(world().Shots[20].Age, 4);
  EXPECT_EQ(world().SmokeTrail[0], (Point16{5000, 5000}));
}

TEST_F(InFlightTest, TheCanvasPassLeavesTheGreyPenOfOneForTheNextFrame) {
  Canvas& canvas = display.BackBuffer.canvas();
  canvas.SetPenWidth(3);
  canvas.SetPenColour({0, 255, 255});
  Frame();
  EXPECT_EQ(canvas.settings().pen_width, 1);
  EXPECT_EQ(canvas.settings().pen_colour, (Rgb{50, 50, 50}));
}

TEST_F(InFlightTest, TheShipIsDrawnAtTheScreenCentre) {
  Frame();
  const Surface& back = display.BackBuffer;
  int lit = 0;
  // This is the 64 by 64 square around (320, 240).
  for (int y = 208; y < 272; ++y)
    for (int x = 288; x < 352; ++x) lit += back.at(x, y) != 0;
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace qlm
