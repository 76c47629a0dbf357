/*
 * Tests how a mission starts, how the arena is filled and what one frame does to aliens and
 * asteroids: animation, drift, drawing, radar, contact and respawn. The frame tests place objects
 * in the fixture's world, call Step and compare the fields or pixels. The random tests copy the
 * world, seed the copy with the same fixed seed and repeat the draws on it, so they pin the order
 * of the draws as well as their ranges.
 */
#include "combat/aliens.h"

#include <gtest/gtest.h>

#include "combat/hits.h"
#include "combat/sprites.h"
#include "core/random.h"
#include "frontend/launch.h"
#include "tests/combat/combat_fixture.h"

namespace qlm {
namespace {

using testing::CombatTest;

class AliensTest : public CombatTest {
 protected:
  // Step 19 of the in-flight frame.
  void Step() {
    UpdateAliens(w, services);
    DrawAliens(w, display);
    AgeExplosions(w);
  }
};

TEST_F(AliensTest, StartingAMissionClearsTheLastOneAndKeepsWhatItMust) {
  // Every field checked below first gets a value unlike its expected reset, so a field that
  // StartMission skips shows up, and so does one it should have kept.
  w.StripOpen = 1;
  w.InvulnerableFrames = 40;
  w.SmokePhase = 2;
  w.HoverItem = 3;
  w.Sparks[17].Pos = {1, 2};
  w.Sparks[17].Prev = {3, 4};
  w.Shots[9] = {.X = 7, .Y = 8, .Level = 3, .Heading = 9, .Age = 10, .Speed = 66};
  w.Shots[9].ShotTrail[4] = {5, 5};
  for (Point16& p : w.SmokeTrail) p = {11, 12};
  w.ShotIndex = 14;
  w.Score = 900;
  w.ShipSpeed = 120;
  w.TurnRate = -4;
  w.ThrustKey = w.BrakeKey = w.FireKey = 1;
  w.ShipHeading = 77.5;
  w.LaserLevel = 3;
  w.ShipIndex = 4;  // shield rating 90, read before ShipIndex goes back to 0
  w.BeamCounter = 30;
  w.CollisionFlash = 9;
  w.Kills = 12;
  w.NearBeamer = 1;
  w.TurboFrames = 150;
  w.TurnKey = -1;
  w.MissionMode = 3;
  w.StripHeight = 20;

  StartMission(w, services);

  EXPECT_EQ(w.StripOpen, 0);
  EXPECT_EQ(w.InvulnerableFrames, 0);
  EXPECT_EQ(w.SmokePhase, 0);
  EXPECT_EQ(w.HoverItem, 0);
  EXPECT_EQ(w.Sparks[17].Pos, kFarAway);
  EXPECT_EQ(w.Sparks[17].Prev, kFarAway);
  const TShot& shot = w.Shots[9];
  EXPECT_EQ(shot.Level, 0);
  EXPECT_EQ(shot.X, 0);
  EXPECT_EQ(shot.Y, 0);
  EXPECT_EQ(shot.Heading, 0);
  EXPECT_EQ(shot.Age, 0);
  // The shot's speed survives, although its level, position, heading and age are cleared.
  EXPECT_EQ(shot.Speed, 66);
  EXPECT_EQ(shot.ShotTrail[4], kFarAway);
  EXPECT_EQ(w.SmokeTrail[11], (Point16{-10000, -10000}));
  // The reset covers the first 12 points, 0 to 11; point 12 keeps its old value.
  EXPECT_EQ(w.SmokeTrail[12], (Point16{11, 12}));
  EXPECT_EQ(w.ShotIndex, 0);
  // The position is a draw of 0 to 8999 plus 500, hence 500 to 9499.
  EXPECT_GE(w.ShipX, 500);
  EXPECT_LE(w.ShipX, 9499);
  EXPECT_GE(w.ShipY, 500);
  EXPECT_LE(w.ShipY, 9499);
  EXPECT_EQ(w.Score, 0);
  EXPECT_EQ(w.ShipSpeed, 0);
  EXPECT_EQ(w.TurnRate, 0);
  EXPECT_EQ(w.ThrustKey + w.BrakeKey + w.FireKey, 0);
  EXPECT_EQ(w.ShipHeading, 1.0);
  EXPECT_EQ(w.LaserLevel, 1);
  EXPECT_EQ(w.Shield, 90);
  EXPECT_EQ(w.BeamCounter, 0);
  EXPECT_EQ(w.CollisionFlash, 0);
  EXPECT_EQ(w.ShipIndex, 0);
  EXPECT_EQ(w.Kills, 0);
  EXPECT_EQ(w.NearBeamer, 0);
  EXPECT_EQ(w.TurboFrames, 150);
  EXPECT_EQ(w.TurnKey, -1);
  EXPECT_EQ(w.MissionMode, 3);
  EXPECT_EQ(w.StripHeight, 20);
}

// The draws of one new alien, in their order.
TAlien DrawAlien(World& w) {
  // Each draw advances the generator, so swapping two of these lines would change the values that
  // follow. Hit points come from the kind without a draw: kind 0 has 12, kind 4 has 24. Speeds run
  // from -9 to 9.
  TAlien a;
  a.Kind = static_cast<uint8_t>(Random(w, 5));
  a.HitPoints = static_cast<int8_t>((a.Kind + 4) * 3);
  a.X = static_cast<int16_t>(Random(w, 9000) + 500);
  a.Y = static_cast<int16_t>(Random(w, 9000) + 500);
  a.VX = static_cast<int8_t>(Random(w, 19) - 9);
  a.VY = static_cast<int8_t>(Random(w, 19) - 9);
  return a;
}

TEST_F(AliensTest, PopulateArenaDrawsEachAlienThenEachAsteroid) {
  w.AlienFrame = 3;
  w.AlienFrameDown = 1;
  w.Aliens[6].Dying = 25;
  // Copied after the setup, so that seeding both worlds alike leaves their generators in step.
  World expected = w;
  Randomize(expected, fixed_seed);
  PopulateArena(w, fixed_seed);
  EXPECT_EQ(w.AlienFrame, 0);
  EXPECT_EQ(w.AlienFrameDown, 0);
  // Two separate loops, because the aliens take all their draws before the first asteroid takes
  // its own; an asteroid draws no kind.
  for (int i = 0; i < kAlienSlots; ++i) EXPECT_EQ(w.Aliens[i], DrawAlien(expected)) << i;
  for (int i = 0; i < kAsteroidSlots; ++i) {
    TAsteroid a;
    a.X = static_cast<int16_t>(Random(expected, 9000) + 500);
    a.Y = static_cast<int16_t>(Random(expected, 9000) + 500);
    a.VX = static_cast<int16_t>(Random(expected, 19) - 9);
    a.VY = static_cast<int16_t>(Random(expected, 19) - 9);
    EXPECT_EQ(w.Asteroids[i], a) << i;
  }
}

TEST_F(AliensTest, RespawnReseedsAndDrawsOneAlien) {
  w.Aliens[8].Dying = 20;
  World expected = w;
  Randomize(expected, fixed_seed);
  RespawnAlien(w, fixed_seed, 8);
  EXPECT_EQ(w.Aliens[8], DrawAlien(expected));
  // The neighbouring slot must be left alone.
  EXPECT_EQ(w.Aliens[7], expected.Aliens[7]);
}

TEST_F(AliensTest, StartingAMissionDrawsShipXThenY) {
  World expected = w;
  Randomize(expected, fixed_seed);
  StartMission(w, fixed_seed_services);
  EXPECT_EQ(w.ShipX, Random(expected, 9000) + 500);
  EXPECT_EQ(w.ShipY, Random(expected, 9000) + 500);
}

TEST_F(AliensTest, AnimationSwingsThroughFiveFrames) {
  // The end frames 4 and 0 are not repeated, so the swing takes eight steps.
  const int16_t expected[] = {1, 2, 3, 4, 3, 2, 1, 0, 1, 2};
  for (int16_t frame : expected) {
    Step();
    EXPECT_EQ(w.AlienFrame, frame);
  }
}

TEST_F(AliensTest, DriftWrapsNearTheOppositeEdge) {
  struct Case {
    int16_t from;
    int8_t v;
    int16_t to;
  };
  // Both edges belong to the arena: 9991 + 9 = 10000 and 9 - 9 = 0 stay, while 9995 + 9 = 10004
  // goes to 200 and 4 - 9 = -5 goes to 9800.
  const Case cases[] = {{9995, 9, 200}, {9991, 9, 10000}, {4, -9, 9800}, {9, -9, 0}};
  for (const Case& c : cases) {
    w.Aliens[0] = {.X = c.from, .Y = c.from, .VX = c.v, .VY = c.v, .HitPoints = 12};
    w.Asteroids[0] = {.X = c.from, .Y = c.from, .VX = c.v, .VY = c.v};
    Step();
    EXPECT_EQ(w.Aliens[0].X, c.to) << c.from << " + " << int{c.v};
    EXPECT_EQ(w.Aliens[0].Y, c.to);
    EXPECT_EQ(w.Asteroids[0].X, c.to);
    EXPECT_EQ(w.Asteroids[0].Y, c.to);
  }
}

TEST_F(AliensTest, AnAlienIsDrawnFromItsFirstVisibleColumn) {
  FillSurface(display.AlienSurface, 0xffff);
  // World 5000 is drawn at column 320, so the left edge falls at 320 - 383 = -63 and just the last
  // of the sprite's 64 columns is on the screen, at column 0.
  w.Aliens[0] = {.X = 5000 - 383, .Y = 5000, .HitPoints = 12};
  Step();
  EXPECT_EQ(LitPixels(XYWH(0, 240, 1, 64)), 64);
  EXPECT_EQ(LitPixels(XYWH(1, 240, 1, 64)), 0);
}

TEST_F(AliensTest, RadarDotsForLiveAndExplodingAliensOnly) {
  // The radar dots take their colour from this pixel, so a value of its own makes them easy to
  // find.
  display.StarSurface.row(4)[4] = 0x1234;
  w.Aliens[0] = {.X = 9999, .Y = 9999, .HitPoints = 12};
  w.Aliens[1] = {.X = 0, .Y = 0, .HitPoints = 12, .Dying = 5};
  w.Aliens[2] = {.X = 5000, .Y = 2500, .HitPoints = 12, .Dying = 20};
  // In this mission the dead alien in slot 2 is not respawned, which would give it a dot.
  w.MissionMode = 3;
  Step();
  // A dot lies at (429, 269) plus the position divided by 50: 9999 / 50 = 199 gives (628, 468).
  EXPECT_EQ(display.BackBuffer.at(628, 468), 0x1234);
  EXPECT_EQ(display.BackBuffer.at(429, 269), 0x1234);
  EXPECT_EQ(display.BackBuffer.at(529, 319), 0);
}

TEST_F(AliensTest, ContactWithinReachUnlessGuardedOrTeleporting) {
  struct Case {
    int dx;  // from the ship to the centre
    uint8_t flash;
    uint16_t beam;
    bool contact;
  };
  // The reach is 64, exclusive. The last two cases are well within it but are blocked by a running
  // collision flash or beam counter.
  const Case cases[] = {{63, 0, 0, true}, {64, 0, 0, false}, {10, 3, 0, false}, {10, 0, 5, false}};
  for (const Case& c : cases) {
    w.Shield = 60;
    w.CollisionFlash = c.flash;
    w.BeamCounter = c.beam;
    w.Aliens[0] = {
        .Kind = 2, .X = static_cast<int16_t>(5000 + c.dx - 32), .Y = 5000 - 32, .HitPoints = 18};
    Step();
    // The alien's position is its top left corner, 32 from its centre; contact with kind 2 costs 3
    // points of shield.
    EXPECT_EQ(w.Shield, c.contact ? 57 : 60) << c.dx;
  }
}

TEST_F(AliensTest, AsteroidContactReachIs80) {
  for (int dy : {79, 80}) {
    w.Shield = 60;
    // The contact at 79 sets the flash, which would block the pass at 80 and hide a wrong reach.
    w.CollisionFlash = 0;
    w.Asteroids[0] = {.X = 5000 - 50, .Y = static_cast<int16_t>(5000 + dy - 50)};
    Step();
    EXPECT_EQ(w.Shield, dy < 80 ? 55 : 60) << dy;
  }
}

TEST_F(AliensTest, FirstContactInSlotOrderBlocksTheRest) {
  w.Aliens[3] = {.Kind = 0, .X = 5000 - 32 + 20, .Y = 5000 - 32, .HitPoints = 12};
  w.Aliens[8] = {.Kind = 4, .X = 5000 - 32 - 20, .Y = 5000 - 32, .HitPoints = 24};
  w.Asteroids[0] = {.X = 5000 - 50, .Y = 5000 - 50 + 30};
  Step();
  // All three objects touch the ship, but only slot 3 counts: kind 0 costs 1 of the 60, and the
  // flash it sets holds off the others.
  EXPECT_EQ(w.Shield, 59);
  EXPECT_EQ(w.CollisionFlash, 15);
}

TEST_F(AliensTest, DeadAliensRespawnExceptInMission3) {
  for (int32_t mission : {1, 2, 3}) {
    w.MissionMode = mission;
    // Dying at 20 marks a finished explosion; the alien sits on the ship so that a wrong contact
    // would lower the shield.
    w.Aliens[0] = {.X = 5000 - 32, .Y = 5000 - 32, .HitPoints = -3, .Dying = 20};
    Step();
    if (mission < 3) {
      EXPECT_EQ(w.Aliens[0].Dying, 0);
      EXPECT_EQ(w.Aliens[0].HitPoints, (w.Aliens[0].Kind + 4) * 3);
    } else {
      EXPECT_EQ(w.Aliens[0].Dying, 20);
      EXPECT_EQ(w.Shield, 60);  // a dead alien on the ship does nothing
    }
  }
}

TEST_F(AliensTest, AnExplosionRunsInPlaceOfTheAlien) {
  w.FrameCount = 40;
  w.Aliens[0] = {.X = 3000, .Y = 3000, .HitPoints = -1, .Dying = 19};
  Step();
  // The step that reaches 20 does not respawn the alien yet, or Dying would be 0 here.
  EXPECT_EQ(w.Aliens[0].Dying, 20);
  EXPECT_EQ(w.Aliens[0].X, 3000);
}

}  // namespace
}  // namespace qlm
