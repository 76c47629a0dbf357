/*
 * Runs whole in-flight frames and checks what their steps do together: mission checks, firing,
 * shot flight, smoke and drawing. The fixture's Frame moves the platform clock on, raises the
 * frame count and runs the frame. Tests that depend on time call LaunchedAgo just before Frame,
 * because it sets the start time against the clock of the coming frame. Two tests call EndMission
 * directly to see its sound and its outcome.
 */
#include "core/in_flight_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/canvas.h"
#include "frontend/mission.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

// A launched type-0 ship with a full shield in the middle of an empty arena: the aliens and
// asteroids are parked in the far corner, the stations out of reach.
struct InFlightTest : ::testing::Test {
  InFlightTest() {
    World& w = world();
    w.GameState = kInFlight;
    w.MissionMode = 2;
    w.ShipX = w.ShipY = 5000;
    w.ShipHeading = 1.0;
    w.LaserLevel = 1;
    w.Shield = 60;
    w.FireInterval = 10;
    // Assigning a whole new value also puts the fields not named here back to their defaults.
    for (TAlien& alien : w.Aliens) alien = {.Kind = 0, .X = 9000, .Y = 9000};
    for (TAsteroid& asteroid : w.Asteroids) asteroid = {.X = 9000, .Y = 9000};
    for (Point16& beamer : w.Beamers) beamer = {1000, 1000};
    // Discards the waves played during start-up, so a test sees just its own.
    game.platform.TakePlayedWaves();
  }
  World& world() { return game.world(); }
  void Frame() {
    game.platform.AdvanceFrame();
    ++world().FrameCount;
    InFlightFrame(world(), services);
  }
  // The launch took the start time `elapsed` milliseconds before the next frame's clock.
  void LaunchedAgo(uint32_t elapsed) {
    // Frame moves the clock by kFrameMs before the mission check, so that step is added here. The
    // subtraction is unsigned and may wrap, and the cast keeps the same 32 bits.
    const uint32_t next_frame = game.platform.Ticks() + HeadlessPlatform::kFrameMs;
    world().MissionStartTicks = static_cast<int32_t>(next_frame - elapsed);
  }

  // The services come from the game, so it has to be declared, and thus built, before them.
  testing::GameFixture game;
  Services services = game.services();
};

TEST_F(InFlightTest, MissionChecksEndTheTimedAndTheKillingMissions) {
  struct Case {
    int32_t mode;
    uint32_t elapsed;
    int32_t kills;
    uint8_t state;
  };
  // Mission 1 ends when 180000 ms, three minutes, have passed, and one millisecond less is not
  // enough. Mission 3 ends at 30 kills however little time has passed, and mission 2 at neither.
  const Case cases[] = {
      {1, 179999, 0, kInFlight}, {1, 180000, 0, kResults}, {1, 4000000, 0, kResults},
      {2, 4000000, 99, kInFlight}, {3, 4000000, 29, kInFlight}, {3, 0, 30, kResults},
  };
  for (const Case& c : cases) {
    // The state and the outcome carry over from the case before, so both are reset.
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
  // This is 16 ms before the wrap to 0. If the next frame read 4, the start would be 0xFFFFFFA0,
  // and the 32-bit difference would still be 100.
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

TEST_F(InFlightTest, EndMissionPlaysAnExplosionStopsTheHumAndEndsOnce) {
  world().SfxOn = 1;
  services.sound.EngineStream().Start();
  EndMission(world(), services, false);
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 0);
  const std::vector<std::string> played = game.platform.TakePlayedWaves();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0] == "#11" || played[0] == "#12" || played[0] == "#13" ||
              played[0] == "#14")
      << played[0];
  // The state is optional, so the check is made just when there is one to look at.
  if (const auto engine = services.sound.EngineStream().State()) {
    EXPECT_FALSE(engine->playing);
  }

  // The second call reports success after a failure; an unchanged World shows that the first
  // outcome stands.
  const World ended = world();
  EndMission(world(), services, true);  // a second trigger: nothing at all
  EXPECT_EQ(world(), ended);
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

TEST_F(InFlightTest, EndMissionWithoutSoundEffectsIsSilentAndRecordsTheOutcome) {
  world().SfxOn = 0;
  // A random number is drawn to pick the explosion wave, so a silent ending should leave the seed
  // as it was.
  const uint64_t seed = world().RandSeed;
  EndMission(world(), services, true);
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 1);
  EXPECT_EQ(world().RandSeed, seed) << "no random number without sound";
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

TEST_F(InFlightTest, ASalvoFliesItsFirstStepInTheFrameThatFiresIt) {
  world().FireKey = 1;
  // The frame raises the count to 10, a multiple of the fixture's interval of 10.
  world().FrameCount = 9;  // the next frame is a fire tick
  Frame();
  for (int slot : {0, 1}) {
    const TShot& shot = world().Shots[slot];
    EXPECT_EQ(shot.Level, 1);
    // Shots fly after the salvo is loaded, so the new ones are already one step old and have one
    // trail point, with the next still at its far-away value.
    EXPECT_EQ(shot.Age, 1);
    EXPECT_NE(shot.ShotTrail[0], kFarAway);
    EXPECT_EQ(shot.ShotTrail[1], kFarAway);
  }
}

TEST_F(InFlightTest, TheFrameThatEndsTheMissionRunsToTheEnd) {
  world().MissionMode = 1;
  LaunchedAgo(180000);
  world().ThrustKey = 1;
  world().Shots[20] = {.X = 5000, .Y = 5000, .Level = 1, .Heading = 1, .Age = 3, .Speed = 55};
  Frame();
  EXPECT_EQ(world().GameState, kResults);
  // The steps after the mission check still ran: thrust added 2 to the speed and the shot aged
  // from 3 to 4. A move of 2 / 15 of a unit still rounds to 5000 for the smoke.
  EXPECT_EQ(world().ShipSpeed, 2);
  EXPECT_EQ(world().Shots[20].Age, 4);
  EXPECT_EQ(world().SmokeTrail[0], (Point16{5000, 5000}));
}

TEST_F(InFlightTest, TheCanvasPassLeavesTheGreyPenOfOneForTheNextFrame) {
  Canvas& canvas = services.display.BackBuffer.canvas();
  // Starts from another width and colour, so the check cannot pass on a pen the frame never
  // touched.
  canvas.SetPenWidth(3);
  canvas.SetPenColour({0, 255, 255});
  Frame();
  EXPECT_EQ(canvas.settings().pen_width, 1);
  EXPECT_EQ(canvas.settings().pen_colour, (Rgb{50, 50, 50}));
}

TEST_F(InFlightTest, TheShipIsDrawnAtTheScreenCentre) {
  Frame();
  const Surface& back = services.display.BackBuffer;
  int lit = 0;
  // This is a 64 pixel square around (320, 240), the middle of the screen.
  for (int y = 208; y < 272; ++y)
    for (int x = 288; x < 352; ++x) lit += back.at(x, y) != 0;
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace qlm
