/*
 * Checks what happens when shots meet aliens and when the ship touches aliens or asteroids, along
 * with the sparks and smoke drawn around those events. A test arranges the shared world through
 * AlienAt and ShotAt, runs the combat step under test and reads the outcome back from the same
 * world: hit points, shot level, shield, game state. Random results are checked by replaying the
 * generator on a copy of the world, so the order of the draws is pinned down too. Drawing is
 * judged by counting lit pixels, which needs a back buffer blackened beforehand.
 */
#include "combat/hits.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "tests/combat/combat_fixture.h"

namespace qlm {
namespace {

using testing::CombatTest;

class HitsTest : public CombatTest {
 protected:
  // X and Y are the top-left corner of a 64-unit box. The whole struct is assigned, so Dying and
  // the velocities of an earlier case fall back to their defaults and the slot can be reused after
  // a kill. Hit points rise by 3 per kind, from 12 for kind 0 to 24 for kind 4.
  TAlien& AlienAt(int slot, int16_t x, int16_t y, uint8_t kind = 0) {
    TAlien& alien = w.Aliens[slot];
    alien = {.Kind = kind, .X = x, .Y = y, .HitPoints = static_cast<int8_t>(kind * 3 + 12)};
    return alien;
  }
  // Speed, age and trail keep whatever the slot held before. A level above 0 marks the slot as in
  // flight; a hit sets it back to 0.
  TShot& ShotAt(int slot, int16_t x, int16_t y, uint8_t level = 1, uint8_t heading = 10) {
    TShot& shot = w.Shots[slot];
    shot.X = x;
    shot.Y = y;
    shot.Level = level;
    shot.Heading = heading;
    return shot;
  }
};

TEST_F(HitsTest, ShotsNeededToDestroyAnAlienByKindAndLevel) {
  // A hit takes 2 hit points per shot level, and the alien dies when it drops below zero, not at
  // zero. Kind 0 stands at 0 after six level 1 shots and needs a seventh; at level 4 its points
  // run 12, 4, -4, which makes two shots.
  const int needed[5][4] = {
      {7, 4, 3, 2}, {8, 4, 3, 2}, {10, 5, 4, 3}, {11, 6, 4, 3}, {13, 7, 5, 4}};
  for (uint8_t kind = 0; kind < 5; ++kind) {
    for (uint8_t level = 1; level <= 4; ++level) {
      TAlien& alien = AlienAt(0, 2000, 2000, kind);
      int shots = 0;
      // The cap of 20 ends the loop with a wrong count, instead of hanging, if hits stop doing
      // damage.
      while (alien.Dying == 0 && shots < 20) {
        // The hit uses up the shot, so the slot is loaded again for the next round.
        ShotAt(0, 2032, 2032, level);
        HitAliens(w, services);
        ++shots;
      }
      EXPECT_EQ(shots, needed[kind][level - 1]) << "kind " << int{kind} << " level " << int{level};
    }
  }
}

TEST_F(HitsTest, ADestroyedAlienScoresExplodesAndThrowsSparks) {
  w.Score = 1000;
  w.Kills = 4;
  TAlien& alien = AlienAt(5, 2000, 2000, 3);
  alien.HitPoints = 1;
  ShotAt(7, 2010, 2060);
  HitAliens(w, services);
  EXPECT_EQ(w.Score, 1500);
  EXPECT_EQ(w.Kills, 5);
  EXPECT_EQ(alien.Dying, 1);
  EXPECT_EQ(w.Shots[7].Level, 0);
  const std::vector<std::string> played = Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], "treffer");
  EXPECT_TRUE(played[1] == "#11" || played[1] == "#12" || played[1] == "#13" || played[1] == "#14")
      << played[1];
  // Sparks are stored in one block per alien, so those of alien 5 start at 5 * kSparksPerAlien.
  // The speed is 110 plus a draw from 0 to 127, and the position lies -32 to +31 around the
  // alien's X and Y.
  for (int k = 0; k < kSparksPerAlien; ++k) {
    const TSpark& spark = w.Sparks[5 * kSparksPerAlien + k];
    EXPECT_GE(spark.Speed, 110);
    EXPECT_LE(spark.Speed, 237);
    EXPECT_GE(spark.Pos.x, 2000 - 32);
    EXPECT_LE(spark.Pos.x, 2000 + 31);
    EXPECT_GE(spark.Pos.y, 2000 - 32);
    EXPECT_LE(spark.Pos.y, 2000 + 31);
  }
}

TEST_F(HitsTest, SparksDrawHeadingSpeedThenYThenXAndSilentKillsDrawNoSound) {
  w.SfxOn = 0;
  AlienAt(4, 2000, 2000).HitPoints = 0;
  ShotAt(0, 2030, 2030, 1, 100);
  // Copied before the hit, because the copy carries the generator state from which the same draws
  // are replayed. With sound off the first draw is already a spark heading; an extra draw for the
  // explosion wave would shift the whole sequence.
  World expected = w;
  HitAliens(w, services);
  for (int k = 0; k < kSparksPerAlien; ++k) {
    const TSpark& spark = w.Sparks[4 * kSparksPerAlien + k];
    EXPECT_EQ(spark.Heading, Random(expected, 100) + 100 - 50) << "spark " << k;
    EXPECT_EQ(spark.Speed, Random(expected, 128) + 110);
    // Drawn into locals because y comes first; calls placed directly in the braces below would run
    // x first.
    const int32_t ry = Random(expected, 64);
    const int32_t rx = Random(expected, 64);
    EXPECT_EQ(spark.Pos, (TPoint{2000 + rx - 32, 2000 + ry - 32}));
  }
  EXPECT_TRUE(Played().empty());
}

TEST_F(HitsTest, AWreckDriftsOnAtTwoThirdsOfItsSpeed) {
  struct Case {
    int8_t v, wreck;
  };
  // The result is cut towards zero, not rounded: 1 x 2/3 gives 0, and -8 x 2/3 = -5.33 gives -5.
  for (const Case c : {Case{-9, -6}, Case{1, 0}, Case{5, 3}, Case{-8, -5}}) {
    TAlien& alien = AlienAt(0, 2000, 2000);
    alien.HitPoints = 0;
    alien.VX = c.v;
    alien.VY = static_cast<int8_t>(-c.v);
    ShotAt(0, 2030, 2030);
    HitAliens(w, services);
    EXPECT_EQ(alien.VX, c.wreck) << int{c.v};
    EXPECT_EQ(alien.VY, -c.wreck) << int{c.v};
  }
}

// The first seed whose first Random(100) gives the wanted number.
uint64_t SeedDrawing(int32_t wanted) {
  for (uint64_t seed = 1;; ++seed) {
    World probe;
    probe.RandSeed = seed;
    // Drawing advances the probe's own RandSeed, so the loop variable is returned: it still holds
    // the state before the draw.
    if (Random(probe, 100) == wanted) return seed;
  }
}

TEST_F(HitsTest, SparkHeadingsWrapBy255) {
  struct Case {
    uint8_t shot_heading;
    int32_t drawn;
    int32_t spark_heading;
  };
  // The heading is shot + drawn - 50, brought into range by 255 and not 256: 255 + 99 - 50 = 304
  // becomes 49, and 1 + 0 - 50 = -49 becomes 206.
  for (const Case c : {Case{255, 99, 49}, Case{1, 0, 206}, Case{50, 0, 0}}) {
    w.SfxOn = 0;
    AlienAt(0, 2000, 2000).HitPoints = 0;
    ShotAt(0, 2030, 2030, 1, c.shot_heading);
    w.RandSeed = SeedDrawing(c.drawn);
    HitAliens(w, services);
    EXPECT_EQ(w.Sparks[0].Heading, c.spark_heading) << int{c.shot_heading};
  }
}

TEST_F(HitsTest, OnlyShotsStrictlyInsideTheBoxHit) {
  struct Case {
    int16_t x, y;
    bool hits;
  };
  // Both edges of the 64-unit box are excluded on both axes, so from a corner at 2000 the hitting
  // coordinates run from 2001 to 2063.
  const Case cases[] = {{2000, 2030, false}, {2064, 2030, false}, {2030, 2000, false},
                        {2030, 2064, false}, {2001, 2001, true},  {2063, 2063, true}};
  for (const Case& c : cases) {
    TAlien& alien = AlienAt(0, 2000, 2000, 4);
    ShotAt(0, c.x, c.y);
    HitAliens(w, services);
    EXPECT_EQ(alien.HitPoints != 24, c.hits) << c.x << ", " << c.y;
    EXPECT_EQ(w.Shots[0].Level == 0, c.hits);
  }
}

TEST_F(HitsTest, BothShotsOfASalvoCanHitOneAlien) {
  TAlien& alien = AlienAt(0, 2000, 2000, 4);
  ShotAt(0, 2020, 2030, 2);
  ShotAt(1, 2040, 2030, 2);
  HitAliens(w, services);
  EXPECT_EQ(alien.HitPoints, 24 - 8);
  EXPECT_EQ(w.Shots[1].Level, 0);

  // If the first shot destroys it, the second finds it dying and flies on.
  alien.HitPoints = 2;
  // Slot 0 is handled first: 2 - 4 = -2 destroys the alien before slot 1 is looked at.
  ShotAt(0, 2020, 2030, 2);
  ShotAt(1, 2040, 2030, 2);
  HitAliens(w, services);
  EXPECT_EQ(alien.Dying, 1);
  EXPECT_EQ(w.Shots[1].Level, 2);
}

TEST_F(HitsTest, AShotHitsOnlyTheLowestNumberedLiveAlien) {
  // Slot 2 covers the shot as well but is already dying, so it is passed over. Both live boxes
  // contain (2040, 2040); slot 4 takes the 2 points and the spent shot does not reach slot 9.
  AlienAt(2, 2000, 2000).Dying = 5;
  TAlien& lower = AlienAt(4, 2010, 2010);
  TAlien& upper = AlienAt(9, 2020, 2020);
  ShotAt(3, 2040, 2040);
  HitAliens(w, services);
  EXPECT_EQ(lower.HitPoints, 10);
  EXPECT_EQ(upper.HitPoints, 12);
}

class ContactTest : public HitsTest {};

TEST_F(ContactTest, TouchingALiveAlienCostsShieldAndStartsTheGuard) {
  for (uint8_t kind = 0; kind < 5; ++kind) {
    w.Shield = 60;
    // Cleared for each kind so that the 15 checked below comes from this contact. The shield loss
    // is kind + 1, from 1 to 5.
    w.CollisionFlash = 0;
    AlienAt(0, 5000 - 32 + 40, 5000 - 32, kind);
    CollideWithAlien(w, services, 0);
    EXPECT_EQ(w.Shield, 60 - (kind + 1));
    EXPECT_EQ(w.CollisionFlash, 15);
    EXPECT_EQ(Played(), std::vector<std::string>{"grind"});
  }
}

TEST_F(ContactTest, InvulnerableShipBouncesButKeepsItsShield) {
  w.InvulnerableFrames = 100;
  w.ShipSpeed = 0;
  TAlien& alien = AlienAt(0, 5000 - 32 - 30, 5000 - 32 - 30, 2);
  alien.VX = 9;
  alien.VY = 9;
  CollideWithAlien(w, services, 0);
  EXPECT_EQ(w.Shield, 60);
  EXPECT_EQ(w.CollisionFlash, 15);
  // Invulnerability does not stop the bounce: the resting ship takes over the velocity (9, 9),
  // whose length 12.7 rounds to 13.
  EXPECT_EQ(w.ShipSpeed, 13);
  w.CollisionFlash = 0;
  // Asteroid 0 is still parked far from the ship. CollideWithAsteroid takes the contact as given
  // and does not measure the distance, so that check belongs to its caller.
  CollideWithAsteroid(w, services, 0);
  EXPECT_EQ(w.Shield, 60);
  EXPECT_EQ(w.CollisionFlash, 15);
}

TEST_F(ContactTest, AnExplodingAlienNeitherHurtsNorBounces) {
  TAlien& alien = AlienAt(0, 5000 - 32 + 40, 5000 - 32);
  alien.Dying = 3;
  alien.VX = 4;
  CollideWithAlien(w, services, 0);
  EXPECT_EQ(w.Shield, 60);
  EXPECT_EQ(w.CollisionFlash, 0);
  EXPECT_EQ(alien.VX, 4);
  EXPECT_TRUE(Played().empty());
}

TEST_F(ContactTest, AsteroidCostsFiveAndIsSilent) {
  w.Asteroids[0] = {.X = 5000 - 50 + 60, .Y = 5000 - 50};
  CollideWithAsteroid(w, services, 0);
  EXPECT_EQ(w.Shield, 55);
  EXPECT_EQ(w.CollisionFlash, 15);
  EXPECT_TRUE(Played().empty());
}

TEST_F(ContactTest, ALostShieldEndsTheMissionRecordedOnlyOutsideMission3) {
  struct Case {
    int32_t mission;
    uint8_t completed;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 0}}) {
    w.GameState = kInFlight;
    w.MissionMode = c.mission;
    // 7 is neither expected outcome, so the mission 3 case shows that 0 is really written and not
    // just left over.
    w.MissionCompleted = 7;
    w.Shield = 3;
    w.CollisionFlash = 0;
    AlienAt(0, 5000 - 32 + 40, 5000 - 32, 4);
    CollideWithAlien(w, services, 0);
    EXPECT_EQ(w.Shield, -2);
    EXPECT_EQ(w.GameState, kResults) << "mission " << c.mission;
    EXPECT_EQ(w.MissionCompleted, c.completed) << "mission " << c.mission;
  }
}

TEST_F(ContactTest, AnAsteroidCanLeaveTheShieldBelowZero) {
  w.Shield = 4;
  CollideWithAsteroid(w, services, 0);
  EXPECT_EQ(w.Shield, -1);
  EXPECT_EQ(w.GameState, kResults);
}

TEST_F(HitsTest, CollisionSparksShowInTheLastTenFramesOfTheGuard) {
  w.CollisionFlash = 15;
  w.CollisionPoint = {300, 200};
  const TRect area = XYWH(300, 200, 32, 32);
  // The draw sees the count before it is lowered: frames 0 to 4 draw with 15 down to 11 and must
  // stay dark. After the loop the count is 0, and another fade must not take it below that.
  for (int frame = 0; frame < 15; ++frame) {
    FillSurface(display.BackBuffer, 0);
    DrawCollisionSparks(w, display);
    FadeCollisionFlash(w);
    EXPECT_EQ(w.CollisionFlash, 14 - frame);
    if (frame < 5) {
      EXPECT_EQ(LitPixels(area), 0) << "frame " << frame;
    }
  }
  FillSurface(display.BackBuffer, 0);
  DrawCollisionSparks(w, display);
  FadeCollisionFlash(w);
  EXPECT_EQ(w.CollisionFlash, 0);
  EXPECT_EQ(LitPixels(area), 0);
}

TEST_F(HitsTest, SmokeTrailRemembersTheLast48ShipPoints) {
  w.SmokePhase = 2;
  for (int m = 0; m < kSmokePoints; ++m) w.SmokeTrail[m] = {static_cast<int16_t>(m), 0};
  w.ShipPoint = {4321, 1234};
  // A frame moves each point one place up, drops the oldest and stores the ship's point at index
  // 0, so the value 46 ends up at 47. The phase counts 0 to 3 and then starts again.
  StepSmokeTrail(w);
  DrawSmokeTrail(w, display);
  EXPECT_EQ(w.SmokePhase, 3);
  EXPECT_EQ(w.SmokeTrail[0], (Point16{4321, 1234}));
  EXPECT_EQ(w.SmokeTrail[1], (Point16{0, 0}));
  EXPECT_EQ(w.SmokeTrail[47], (Point16{46, 0}));
  StepSmokeTrail(w);
  DrawSmokeTrail(w, display);
  EXPECT_EQ(w.SmokePhase, 0);
}

TEST_F(HitsTest, ShipSmokesBelowHalfItsShieldRating) {
  struct Case {
    int8_t ship;  // ratings 90 and 40
    int8_t shield;
    bool smokes;
  };
  // The limit is strict: half of 90 is 45, so a shield of 44 smokes and 45 does not.
  const Case cases[] = {{4, 44, true}, {4, 45, false}, {2, 19, true}, {2, 20, false}};
  for (const Case& c : cases) {
    w.ShipIndex = c.ship;
    w.Shield = c.shield;
    w.SmokePhase = 3;  // the next frame draws the points 0, 4, 8, ...
    for (Point16& p : w.SmokeTrail) p = {5000, 5000};
    FillSurface(display.BackBuffer, 0);
    StepSmokeTrail(w);
    DrawSmokeTrail(w, display);
    EXPECT_EQ(LitPixels(XYWH(304, 224, 32, 32)) > 0, c.smokes)
        << "ship " << int{c.ship} << " shield " << int{c.shield};
  }
}

TEST_F(HitsTest, EachFrameDrawsEveryFourthPuffOfTheYoungest36) {
  w.Shield = 10;
  for (uint8_t phase = 0; phase < 4; ++phase) {
    w.SmokePhase = phase;  // the next frame draws the points with m mod 4 = phase + 1
    // A grid clear of the newest point, which lies under the ship at (304, 224).
    auto screen = [](int m) {
      // Cells are 52 apart for sprites 32 wide, so puffs cannot overlap. The jump from row 110 to
      // 420 leaves the band around y = 224 to the newest point.
      constexpr int kRows[] = {10, 60, 110, 420};
      return TPoint{10 + (m % 12) * 52, kRows[m / 12]};
    };
    // After the shift point m holds what point m - 1 held.
    for (int m = 1; m < kSmokePoints; ++m) {
      const TPoint at = screen(m);
      // Inverse of the drawing position, which is the point minus ShipPoint plus (304, 224). The
      // trail is filled anew for each phase because the step shifts it.
      w.SmokeTrail[m - 1] = {static_cast<int16_t>(at.x - 304 + w.ShipPoint.x),
                             static_cast<int16_t>(at.y - 224 + w.ShipPoint.y)};
    }
    FillSurface(display.BackBuffer, 0);
    StepSmokeTrail(w);
    DrawSmokeTrail(w, display);
    for (int m = 1; m < kSmokePoints; ++m) {
      // Points 36 to 47 are stored but not drawn, whatever the phase.
      const bool drawn = m % 4 == w.SmokePhase && m < 36;
      EXPECT_EQ(LitPixels(XYWH(screen(m).x, screen(m).y, 32, 32)) > 0, drawn)
          << "phase " << int{w.SmokePhase} << " point " << m;
    }
  }
}

TEST_F(HitsTest, ExplosionSparksSlowDownAndDyingGrowsOnEvenFrames) {
  struct Case {
    int32_t heading;
    int dying;
    TPoint step;
  };
  // The step is Speed x (80 - Dying) / 1800 along the heading, rounded, so sparks slow down as the
  // explosion ages.
  const Case cases[] = {
      {0, 1, {8, 0}},     // 180 x 79 / 1800 = 7.9
      {64, 1, {0, -8}},   // straight up
      {0, 19, {6, 0}},    // 180 x 61 / 1800 = 6.1
      {320, 1, {0, -8}},  // outside the table: read modulo 256, as 64
  };
  for (const Case& c : cases) {
    // Both parities start from the same values: the spark moves in either frame, while Dying
    // advances in frame 10 and holds in frame 11.
    for (int frame : {10, 11}) {
      w.FrameCount = frame;
      TAlien& alien = AlienAt(0, 2000, 2000);
      alien.Dying = static_cast<uint8_t>(c.dying);
      TSpark& spark = w.Sparks[2];
      spark = {.Heading = c.heading, .Speed = 180, .Pos = {1000, 1000}, .Prev = {0, 0}};
      MoveSparks(w, 0);
      AgeExplosions(w);
      EXPECT_EQ(spark.Prev, (TPoint{1000, 1000}));
      EXPECT_EQ(spark.Pos, (TPoint{1000 + c.step.x, 1000 + c.step.y})) << c.heading;
      EXPECT_EQ(alien.Dying, c.dying + (frame % 2 == 0 ? 1 : 0));
    }
  }
}

}  // namespace
}  // namespace qlm
