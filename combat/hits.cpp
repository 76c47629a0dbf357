/*
 * Works out what shots and collisions do to aliens, score and shield, and keeps the sparks and
 * smoke that show it. HitAliens turns a beaten alien into an exploding one with fresh sparks;
 * MoveSparks and AgeExplosions then carry it through the Dying count until it is dead. A collision
 * starts the CollisionFlash countdown, which guards the ship from further contacts and also picks
 * the spark picture.
 */
#include "combat/hits.h"

#include "base/arith.h"
#include "combat/aliens.h"
#include "combat/bounce.h"
#include "combat/shots.h"
#include "core/arena.h"
#include "core/hiscores.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"
#include "sound/sound.h"

namespace qlm {
namespace {

constexpr uint8_t kCollisionGuard = 15;
constexpr int kSmokeSide = 32;

// Score and Kills are plain 32-bit counters: they wrap rather than overflow.
int32_t AddWrapping(int32_t a, int32_t b) {
  // Unsigned addition makes 2147483647 + 1 come out as -2147483648; signed overflow would be
  // undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The shot counts as a point and the edges lie outside: with X 100 it hits from 101 to 163.
bool InsideBox(const TAlien& alien, const TShot& shot) {
  return alien.X < shot.X && shot.X < alien.X + kAlienSide && alien.Y < shot.Y &&
         shot.Y < alien.Y + kAlienSide;
}

void ThrowSparks(World& world, int slot, uint8_t shot_heading) {
  const TAlien& alien = world.Aliens[slot];
  for (int k = 0; k < kSparksPerAlien; ++k) {
    TSpark& spark = world.Sparks[slot * kSparksPerAlien + k];
    int32_t heading = Random(world, 100) + shot_heading - 50;
    if (heading > 255) heading -= 255;
    if (heading < 0) heading += 255;
    spark.Heading = heading;
    spark.Speed = Random(world, 128) + 110;
    const int32_t ry = Random(world, 64);
    const int32_t rx = Random(world, 64);
    spark.Pos = {alien.X + rx - 32, alien.Y + ry - 32};
  }
}

void DestroyAlien(World& world, Services& services, int slot, uint8_t shot_heading) {
  TAlien& alien = world.Aliens[slot];
  world.Score = AddWrapping(world.Score, 100 * alien.Kind + 200);
  world.Kills = AddWrapping(world.Kills, 1);
  if (world.SfxOn) services.sound.PlayWave("treffer");
  // The explosion is drawn from the world's random numbers only with SfxOn, so the sparks thrown
  // below differ with the sound setting.
  if (world.SfxOn) services.sound.PlayWave(kFirstExplosionWave + Random(world, kExplosionWaves));
  alien.Dying = kAlienExploding;
  // Integer division drops the fraction: 9 becomes 6, -5 becomes -3, and 1 stops.
  alien.VX = static_cast<int8_t>(alien.VX * 2 / 3);
  alien.VY = static_cast<int8_t>(alien.VY * 2 / 3);
  ThrowSparks(world, slot, shot_heading);
}

void HitAlien(World& world, Services& services, int slot, int shot_slot) {
  TAlien& alien = world.Aliens[slot];
  const TShot& shot = world.Shots[shot_slot];
  alien.HitPoints = static_cast<int8_t>(alien.HitPoints - 2 * shot.Level);
  // An alien at exactly 0 lives on: 12 hit points take six level 1 shots, and the seventh destroys
  // it. EndShot comes last because the shot's Level and Heading are still read here.
  if (alien.HitPoints < 0) DestroyAlien(world, services, slot, shot.Heading);
  EndShot(world, shot_slot);
}

void EndMissionIfDestroyed(World& world, Services& services) {
  if (world.Shield <= 0 && EndMission(world, services, world.MissionMode < 3))
    SaveHiscores(world, services.platform);
}

void MoveSpark(TSpark& spark, int dying) {
  spark.Prev = spark.Pos;
  const TDirection& dir = DirectionAt(spark.Heading);
  // The step shrinks as the explosion ages: the factor is 79 at Dying 1 and 61 at Dying 19.
  spark.Pos.x = spark.Prev.x + RoundHalfEven(spark.Speed * dir.cos * (80 - dying) / 1800);
  spark.Pos.y = spark.Prev.y + RoundHalfEven(spark.Speed * dir.sin * (80 - dying) / 1800);
}

}  // namespace

void HitAliens(World& world, Services& services) {
  for (int slot = 0; slot < kAlienSlots; ++slot) {
    for (int shot_slot = 0; shot_slot < kShotSlots; ++shot_slot) {
      const TAlien& alien = world.Aliens[slot];
      const TShot& shot = world.Shots[shot_slot];
      // Tested afresh for each pair, so once an alien is destroyed the remaining shots pass
      // through it.
      if (InsideBox(alien, shot) && alien.Dying == kAlienAlive && shot.Level != 0) {
        HitAlien(world, services, slot, shot_slot);
      }
    }
  }
}

void MoveSparks(World& world, int slot) {
  const int dying = world.Aliens[slot].Dying;
  for (int k = 0; k < kSparksPerAlien; ++k)
    MoveSpark(world.Sparks[slot * kSparksPerAlien + k], dying);
}

// Only even frames count, so a stage lasts two frames. World is left unchanged; AgeExplosions
// stores the result.
uint8_t DyingAfterThisFrame(const World& world, const TAlien& alien) {
  const bool exploding = alien.Dying != kAlienAlive && alien.Dying < kAlienDead;
  return exploding && world.FrameCount % 2 == 0 ? static_cast<uint8_t>(alien.Dying + 1)
                                                 : alien.Dying;
}

void AgeExplosions(World& world) {
  for (TAlien& alien : world.Aliens) alien.Dying = DyingAfterThisFrame(world, alien);
}

void CollideWithAlien(World& world, Services& services, int slot) {
  TAlien& alien = world.Aliens[slot];
  // An exploding or dead alien costs no shield and does not bounce. The guard starts even while
  // the ship is invulnerable.
  if (alien.Dying == kAlienAlive) {
    world.CollisionFlash = kCollisionGuard;
    if (world.InvulnerableFrames == 0) {
      world.Shield = static_cast<int8_t>(world.Shield - (alien.Kind + 1));
    }
    BounceOffAlien(world, slot);
    if (world.SfxOn) services.sound.PlayWave("grind");
  }
  EndMissionIfDestroyed(world, services);
}

void CollideWithAsteroid(World& world, Services& services, int slot) {
  world.CollisionFlash = kCollisionGuard;
  if (world.InvulnerableFrames == 0) world.Shield = static_cast<int8_t>(world.Shield - 5);
  BounceOffAsteroid(world, slot);
  EndMissionIfDestroyed(world, services);
}

void DrawCollisionSparks(const World& world, Display& display) {
  // The first five frames of the guard show nothing yet.
  if (world.CollisionFlash == 0 || world.CollisionFlash > 10) return;
  // Flash 10 takes the sheet's first column, flash 1 the tenth.
  BlitFast(display.BackBuffer, world.CollisionPoint.x, world.CollisionPoint.y,
           display.GodmodeSurface, XYWH(32 * (10 - world.CollisionFlash), 32, 32, 32),
           Copy::kKeyed);
}

void FadeCollisionFlash(World& world) {
  if (world.CollisionFlash > 0) --world.CollisionFlash;
}

void StepSmokeTrail(World& world) {
  world.SmokePhase = static_cast<uint8_t>(world.SmokePhase + 1);
  if (world.SmokePhase >= 4) world.SmokePhase = 0;
  // Runs from the oldest point down; upwards, the newest point would be copied over the whole
  // trail.
  for (int m = kSmokePoints - 1; m > 0; --m) world.SmokeTrail[m] = world.SmokeTrail[m - 1];
  world.SmokeTrail[0] = {static_cast<int16_t>(world.ShipPoint.x),
                         static_cast<int16_t>(world.ShipPoint.y)};
}

void DrawSmokeTrail(const World& world, Display& display) {
  const auto half_rating =
      static_cast<int32_t>(static_cast<uint32_t>(CurrentShip(world).ShieldRating) >> 1);
  if (world.Shield >= half_rating) return;
  // Points move up one index per step and so does the phase, so a puff drawn at index 1 is next
  // drawn at 2, from the same arena position. Every fourth ship position thus leaves a puff that
  // stays put while it ages through the frames.
  for (int m = world.SmokePhase; m < kSmokePoints; m += 4) {
    // Points 36 to 47 would use frames past the sheet's six and draw nothing.
    const int frame = m / 6;
    const Point16 puff = world.SmokeTrail[m];
    const TPoint corner = ScreenPoint(world.ShipPoint, {puff.x, puff.y}, kSmokeSide / 2);
    DrawImage(display.BackBuffer, corner.x, corner.y, true, display.SmokeSurface,
              {kSmokeSide * frame, 0, kSmokeSide * frame + kSmokeSide, kSmokeSide});
  }
}

void ResetHits(World& world) {
  for (TSpark& spark : world.Sparks) {
    spark.Pos = kFarAway;
    spark.Prev = kFarAway;
  }
  for (int m = 0; m < 12; ++m) {
    world.SmokeTrail[m] = {static_cast<int16_t>(kFarAway.x), static_cast<int16_t>(kFarAway.y)};
  }
  world.SmokePhase = 0;
  // At 0 there is no guard left over, so the next contact counts at once.
  world.CollisionFlash = 0;
}

}  // namespace qlm
