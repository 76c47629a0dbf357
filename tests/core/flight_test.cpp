/*
 * Checks the flight arithmetic by setting World fields, running the flight and firing steps for
 * some frames, and comparing speed, heading, position and shots with worked numbers. The fixture's
 * Fly raises the frame count, moves the ship and then fires, so a salvo leaves from the point and
 * heading of its own frame. The cases of a test share one World, so a field that a case does not
 * set keeps what the case before left in it. The last two tests build a whole game instead,
 * because they listen for waves and compare drawn pixels.
 */
#include "core/flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/shots.h"
#include "combat/sprites.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"
#include "platform/headless/headless_platform.h"
#include "sound/sound.h"
#include "tests/support/game_fixture.h"
#include "tests/support/launch.h"
#include "tests/support/no_screens.h"

namespace qlm {
namespace {

// A ship of type 0 at rest in the middle of the arena, heading 1.0, as a launch leaves it,
// with the sound effects off; the platform and sound are bare and there is no display, so
// nothing here needs the data files.
struct FlightTest : ::testing::Test {
  FlightTest() { testing::LaunchShip(world); }
  // Steps 4 to 10 of the in-flight frame.
  void Fly(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The count goes up before the steps run because fire ticks are taken from it: with an
      // interval of 5 and a count of 0, the fifth pass fires.
      ++world.FrameCount;
      qlm::Fly(world);
      FireSalvo(world, services);
    }
  }

  // Members are built in this order, so the platform must stand before the Sound made from it, and
  // Services after the three it takes.
  World world;
  HeadlessPlatform platform;
  Sound sound{platform};
  testing::NoScreens screens;
  Services services{sound, platform, screens};
};

// Index 64 is a quarter turn and points towards smaller y. Two entries get a tolerance, since a
// right angle has no exact double in radians.
TEST_F(FlightTest, DirectionTableTurnsClockwiseInArenaCoordinates) {
  EXPECT_EQ(DirTable[0].cos, 1.0);
  EXPECT_EQ(DirTable[0].sin, 0.0);
  EXPECT_NEAR(DirTable[64].cos, 0.0, 1e-15);
  EXPECT_EQ(DirTable[64].sin, -1.0);
  EXPECT_EQ(DirTable[128].cos, -1.0);
  EXPECT_NEAR(DirTable[192].sin, 1.0, 1e-15);
}

// A port holds the offsets of the left and right guns from the ship point. Heading 32 turns (17,
// -15) by an eighth: x is 0.7071 x (17 - 15) = 1.41, rounded to 1, and y is -0.7071 x (17 + 15) =
// -22.6, rounded to -23.
TEST_F(FlightTest, GunPortsTurnWithTheHeading) {
  struct Case {
    int h;
    TGunPort port;
  };
  for (const Case& c : {Case{0, {17, -15, 17, 15}}, Case{32, {1, -23, 23, -1}},
                        Case{64, {-15, -17, 15, -17}}, Case{128, {-17, 15, -17, -15}},
                        Case{192, {15, 17, -15, 17}}}) {
    EXPECT_EQ(GunPorts[c.h], c.port) << "heading " << c.h;
  }
}

// Type 0 gains 2 a frame, so 119 frames give 238 and the next one reaches the cap of 240. At that
// speed a frame covers 240 / 15 = 16 units.
TEST_F(FlightTest, FullThrustReachesTopSpeedAndCoversSpeedOver15) {
  world.ThrustKey = 1;
  Fly(119);
  EXPECT_EQ(world.ShipSpeed, 238);
  Fly();
  EXPECT_EQ(world.ShipSpeed, 240);
  const double x = world.ShipX, y = world.ShipY;
  Fly(5);
  EXPECT_EQ(world.ShipSpeed, 240);
  EXPECT_NEAR(std::hypot(world.ShipX - x, world.ShipY - y), 5 * 16.0, 1e-9);
}

// The order matters in the second case: braking before the cap would give 239 + 2 - 4 = 237, not
// 236. The turn rate stays 0 here, so the cost of turning does not enter the numbers.
TEST_F(FlightTest, SpeedAddsThrustThenCapsThenBrakes) {
  struct Case {
    int ship;
    int32_t speed;
    bool thrust, brake;
    int32_t expected;
  };
  const Case cases[] = {
      {0, 100, true, true, 98},   // +2, then -4
      {0, 239, true, true, 236},  // +2 to 241, capped to 240, then -4
      {0, 0, true, true, 0},      // +2, -4, then back to 0
      {0, 3, false, true, 0},
      {0, 300, false, false, 240},  // above the top without thrust: capped too
      {4, 50, true, false, 51},
      {4, 50, false, true, 48},
      {2, 0, true, false, 3},
  };
  for (const Case& c : cases) {
    world.ShipIndex = static_cast<int8_t>(c.ship);
    world.ShipSpeed = c.speed;
    world.ThrustKey = c.thrust;
    world.BrakeKey = c.brake;
    Fly();
    EXPECT_EQ(world.ShipSpeed, c.expected) << "ship " << c.ship << " from " << c.speed;
  }
}

TEST_F(FlightTest, TurnRateBuildsUpToTenAndDecaysAfterRelease) {
  world.TurnKey = 1;
  for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}) {
    Fly();
    EXPECT_EQ(world.TurnRate, expected);
  }
  world.TurnKey = -1;  // at the limit the other key changes nothing until release
  Fly();
  EXPECT_EQ(world.TurnRate, 10);
  world.TurnKey = 0;
  // The rate falls by one before it turns the ship, and a frame turns by half the rate: 10 becomes
  // 9 and gives 4.5. Halves are exact in a double, so the steps can be compared for equality.
  for (double step : {4.5, 4.0, 3.5, 3.0, 2.5, 2.0, 1.5, 1.0, 0.5, 0.0}) {
    const double before = world.ShipHeading;
    Fly();
    double change = world.ShipHeading - before;
    if (change < 0) change += 255.0;
    EXPECT_EQ(change, step);
  }
  EXPECT_EQ(world.TurnRate, 0);
}

// The cases fix the range: 0.5 gains 255 and 257 loses it, while 1.0 and 255.5 stay. The index is
// the heading with its fraction cut off, so it runs from 1 to 255.
TEST_F(FlightTest, HeadingWrapsBy255AndNeverReachesIndexZero) {
  struct Case {
    double heading;
    int32_t rate;
    int8_t key;
    double expected;
    uint8_t index;
  };
  const Case cases[] = {
      {254.0, 10, 1, 4.0, 4},       // 259.0, then 4.0
      {3.0, -10, -1, 253.0, 253},   // -2.0, then 253.0
      {3.0, -6, 0, 255.5, 255},     // the rate decays to -5: 0.5, then 255.5
      {255.5, 0, 0, 255.5, 255},    // stays
      {257.0, 0, 0, 2.0, 2},        // where a bounce may leave it
      {1.0, 0, 0, 1.0, 1},
      {255.0, 0, 0, 255.0, 255},
  };
  for (const Case& c : cases) {
    world.ShipHeading = c.heading;
    world.TurnRate = c.rate;
    world.TurnKey = c.key;
    Fly();
    EXPECT_EQ(world.ShipHeading, c.expected) << "from " << c.heading;
    EXPECT_EQ(world.HeadingIndex, c.index) << "from " << c.heading;
  }
}

TEST_F(FlightTest, EveryTurningFrameCostsOnePercentOfTheSpeed) {
  world.ShipSpeed = 200;
  // With no key down the rate decays to 2, which still turns the ship, so the speed becomes 200 x
  // 198 div 200 = 198.
  world.TurnRate = 3;
  Fly();
  EXPECT_EQ(world.ShipSpeed, 198);
  world.TurnRate = 1;  // decays to 0 in this frame: no cost
  Fly();
  EXPECT_EQ(world.ShipSpeed, 198);
  world.ShipSpeed = 99;
  world.TurnKey = -1;
  Fly();
  EXPECT_EQ(world.ShipSpeed, 98);  // 99 x 198 div 200 = 98.01, truncated
}

// Speed 30 moves the ship 30 / 15 = 2 units. From 9999 it passes 10000 and is put at 200; from 1
// it falls to -1 and is put at 9800. The other axis keeps its normal move.
TEST_F(FlightTest, TheShipReentersTwoHundredUnitsInsideTheOppositeEdge) {
  struct Case {
    double x, y, heading;
    int32_t speed;
    double expected_x, expected_y;
  };
  const Case cases[] = {
      {9999.0, 5000.0, 1.0, 30, 200.0, 5000.0 + 30 * DirTable[1].sin / 15},
      {0.0, 5000.0, 1.0, 0, 0.0, 5000.0},          // 0 itself is inside
      {10000.0, 10000.0, 1.0, 0, 10000.0, 10000.0},  // and so is 10000
      {1.0, 5000.0, 128.0, 30, 9800.0, 5000.0 + 30 * DirTable[128].sin / 15},
      {5000.0, 1.0, 64.0, 30, 5000.0 + 30 * DirTable[64].cos / 15, 9800.0},
      {5000.0, 9999.0, 192.0, 30, 5000.0 + 30 * DirTable[192].cos / 15, 200.0},
  };
  for (const Case& c : cases) {
    world.ShipX = c.x;
    world.ShipY = c.y;
    world.ShipHeading = c.heading;
    world.ShipSpeed = c.speed;
    Fly();
    // The comparison is exact, so the table writes its moves as speed times direction over 15;
    // another order of the same factors could round differently.
    EXPECT_EQ(world.ShipX, c.expected_x) << c.x << ", " << c.y;
    EXPECT_EQ(world.ShipY, c.expected_y) << c.x << ", " << c.y;
  }
}

TEST_F(FlightTest, ShipPointRoundsHalvesToEven) {
  struct Case {
    double v;
    int32_t expected;
  };
  for (const Case& c : {Case{4000.5, 4000}, Case{4001.5, 4002}, Case{4002.4999, 4002},
                        Case{4002.5001, 4003}}) {
    // The ship is at rest, so the frame leaves the coordinates as set and the result shows the
    // rounding alone.
    world.ShipX = world.ShipY = c.v;
    Fly();
    EXPECT_EQ(world.ShipPoint, (TPoint{c.expected, c.expected})) << c.v;
  }
}

// At speed 240 a frame covers 240 / 8 = 30 units with turbo, 240 / 64 = 3.75 during a teleport and
// 240 / 15 = 16 otherwise.
TEST_F(FlightTest, TurboAndTeleportChangeTheDistancePerFrame) {
  world.ShipSpeed = 240;
  world.ShipHeading = 64.0;  // straight up
  world.TurboFrames = 2;
  Fly();
  EXPECT_DOUBLE_EQ(world.ShipY, 5000 - 240.0 / 8);
  EXPECT_EQ(world.TurboFrames, 1);
  world.BeamCounter = 5;  // a teleport runs: no turbo used up
  Fly();
  EXPECT_DOUBLE_EQ(world.ShipY, 5000 - 240.0 / 8 - 240.0 / 64);
  EXPECT_EQ(world.TurboFrames, 1);
  world.BeamCounter = 0;
  // The first of these frames takes the countdown from 1 to 0 and still moves at the turbo rate;
  // the second moves at the normal one.
  Fly(2);
  EXPECT_DOUBLE_EQ(world.ShipY, 5000 - 240.0 / 8 - 240.0 / 64 - 240.0 / 8 - 240.0 / 15);
  EXPECT_EQ(world.TurboFrames, 0);
}

TEST_F(FlightTest, ASalvoLoadsBothGunPortsAtTheShipPoint) {
  world.ShipHeading = 64.0;
  world.FireKey = 1;
  // An interval of 1 makes the very next frame a fire tick.
  world.FireInterval = 1;
  world.LaserLevel = 3;
  Fly();
  const TShot& left = world.Shots[0];
  const TShot& right = world.Shots[1];
  // The ports for heading 64 are (-15, -17) and (15, -17), added to the ship point (5000, 5000).
  EXPECT_EQ((TPoint{left.X, left.Y}), (TPoint{4985, 4983}));
  EXPECT_EQ((TPoint{right.X, right.Y}), (TPoint{5015, 4983}));
  for (const TShot& shot : {left, right}) {
    EXPECT_EQ(shot.Level, 3);
    EXPECT_EQ(shot.Heading, 64);
    EXPECT_EQ(shot.Age, 0);
    EXPECT_EQ(shot.Speed, 55);
    EXPECT_EQ(shot.ShotTrail, TShot::FarAwayTrail());  // the shot flight fills them
  }
  EXPECT_EQ(world.ShotIndex, 2);
}

// The numbers fit 55 plus the ship's speed div 16, or div 8 under turbo: 360 gives 55 + 22 = 77 or
// 55 + 45 = 100. A turbo count of 1 has already dropped to 0 when the salvo is loaded, so it gives
// 70, although the ship itself still moved at the turbo rate.
TEST_F(FlightTest, ShotSpeedFollowsTheShipAndTurboAfterItsCountdown) {
  struct Case {
    int32_t speed;
    uint8_t turbo;
    uint8_t expected;
  };
  // Type 2 keeps its speed up to 360 without thrust.
  for (const Case& c : {Case{240, 0, 70}, Case{240, 5, 85}, Case{240, 1, 70},
                        Case{360, 0, 77}, Case{360, 9, 100}, Case{15, 0, 55}}) {
    world.ShipIndex = 2;
    world.ShipSpeed = c.speed;
    world.TurboFrames = c.turbo;
    world.FireKey = 1;
    world.FireInterval = 1;
    // Without this the second case would load slots 2 and 3, and the check below would read the
    // shot of the first.
    world.ShotIndex = 0;
    Fly();
    // The braces make the byte an int, as a stream would print a uint8_t as a character.
    EXPECT_EQ(world.Shots[0].Speed, c.expected) << c.speed << " turbo " << int{c.turbo};
  }
}

TEST_F(FlightTest, SalvosComeOnFireTicksAndCycleThroughTheTable) {
  world.FireKey = 1;
  world.FireInterval = 5;
  world.FrameCount = 0;
  for (int salvo = 0; salvo < 25; ++salvo) {
    EXPECT_EQ(world.ShotIndex, 2 * salvo);
    Fly(4);
    EXPECT_EQ(world.ShotIndex, 2 * salvo) << "between the fire ticks";
    Fly();  // FrameCount is a multiple of 5
    EXPECT_EQ(world.FireTick, 1);
  }
  // 25 salvos of two shots have filled slots 0 to 49, so the index is back at the start.
  EXPECT_EQ(world.ShotIndex, 0);
  for (const TShot& shot : world.Shots) EXPECT_EQ(shot.Level, 1);
}

// A remainder by 0 is undefined, so an interval of 0 needs its own answer: no tick and no shot.
TEST_F(FlightTest, NoFireTickBeforeTheIntervalIsSet) {
  world.FireKey = 1;
  world.FireInterval = 0;
  Fly(3);
  EXPECT_EQ(world.FireTick, 0);
  EXPECT_EQ(world.Shots[0].Level, 0);
}

// The two shots go to slots 49 and 0, so the wrap has to be applied between them and not just
// after the pair.
TEST_F(FlightTest, AnOddShotIndexStillFiresIntoTheTable) {
  world.FireKey = 1;
  world.FireInterval = 1;
  world.ShotIndex = 49;
  Fly();
  EXPECT_EQ(world.Shots[49].Level, 1);
  EXPECT_EQ(world.Shots[0].Level, 1);
  EXPECT_EQ(world.ShotIndex, 1);
}

TEST(FlightSound, ASalvoPlaysTheLaserOnlyWithSoundEffectsOn) {
  testing::GameFixture game;
  Services services = game.services();
  World& world = game.world();
  world.GameState = kInFlight;
  world.FireKey = 1;
  world.FireInterval = 1;
  world.LaserLevel = 1;
  world.ShipHeading = 1.0;
  // Drops the waves played so far, so the first list below holds the salvo's alone.
  game.platform.TakePlayedWaves();
  for (uint8_t sfx : {1, 0}) {
    world.SfxOn = sfx;
    // This is the flight step itself and not the fixture's method, so the frame count stands
    // still; with an interval of 1 that count is a fire tick all the same.
    Fly(world);
    FireSalvo(world, services);
    EXPECT_EQ(game.platform.TakePlayedWaves(),
              sfx ? std::vector<std::string>{"laser"} : std::vector<std::string>{});
  }
}

TEST(DrawShip, TheSpriteRowFollowsTheShipTypeAndTheNoseTheHeading) {
  testing::GameFixture game;
  World& world = game.world();
  Surface& back = game.form.display().BackBuffer;
  const auto draw = [&](int8_t type, uint8_t heading) {
    // Clearing first keeps the previous ship's pixels out of the comparison.
    FillSurface(back, 0);
    world.ShipIndex = type;
    world.HeadingIndex = heading;
    DrawShip(world, game.form.display());
    return std::vector<uint16_t>(back.data(), back.data() + back.stride() * back.height());
  };
  const auto type0 = draw(0, 1);
  EXPECT_NE(draw(3, 1), type0);
  EXPECT_EQ(draw(9, 1), type0) << "a type outside the table draws the first ship";
  EXPECT_EQ(draw(-1, 1), type0);
  EXPECT_NE(draw(0, 64), type0);
}

}  // namespace
}  // namespace qlm
