#include "combat/aliens.h"

#include "combat/bounce.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "core/arena.h"
#include "core/random.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"

namespace qlm {
namespace {

template <class Object>
void Drift(Object& object) {
  object.X = static_cast<int16_t>(object.X + object.VX);
  object.Y = static_cast<int16_t>(object.Y + object.VY);
  object.X = WrapAtArenaEdge(object.X);
  object.Y = WrapAtArenaEdge(object.Y);
}

int32_t RandomVelocity(World& world) { return Random(world, 19) - 9; }

void BornAlien(World& world, TAlien& alien) {
  alien.Kind = static_cast<uint8_t>(Random(world, 5));
  alien.HitPoints = static_cast<int8_t>((alien.Kind + 4) * 3);
  alien.X = static_cast<int16_t>(RandomArenaCoordinate(world));
  alien.Y = static_cast<int16_t>(RandomArenaCoordinate(world));
  alien.VX = static_cast<int8_t>(RandomVelocity(world));
  alien.VY = static_cast<int8_t>(RandomVelocity(world));
  alien.Dying = kAlienAlive;
}

// The ship makes contact when it comes within `reach` of the object's centre, unless it is
// still in the guard after a contact or in a teleport.
bool InContact(const World& world, TPoint corner, int side, double reach) {
  const TPoint ship = world.ShipPoint;
  const bool touches = VecLength({static_cast<double>(ship.x - (corner.x + side / 2)),
                                  static_cast<double>(ship.y - (corner.y + side / 2))}) < reach;
  return touches && world.CollisionFlash == 0 && world.BeamCounter == 0;
}

void StepAnimation(World& world) {
  world.AlienFrame = static_cast<int16_t>(world.AlienFrame + (world.AlienFrameDown == 0 ? 1 : -1));
  if (world.AlienFrame == 4) world.AlienFrameDown = 1;
  if (world.AlienFrame == 0) world.AlienFrameDown = 0;
}

void UpdateAlien(World& world, Services& services, int slot) {
  TAlien& alien = world.Aliens[slot];
  const TPoint ship = world.ShipPoint;
  Drift(alien);
  if (InContact(world, {alien.X, alien.Y}, kAlienSide, 64)) CollideWithAlien(world, services, slot);
  if (alien.Dying >= kAlienDead && world.MissionMode < 3) {
    RespawnAlien(world, services.platform, slot);
  }

  Display& display = services.display;
  const TPoint at{alien.X, alien.Y};
  if (alien.Dying == kAlienAlive) {
    if (OnScreen(ship, at, kAlienSide)) {
      const TPoint corner = ScreenPoint(ship, at);
      DrawImage(display.BackBuffer, corner.x, corner.y, true, display.AlienSurface,
                XYWH(kAlienSide * world.AlienFrame, kAlienSide * alien.Kind, kAlienSide,
                     kAlienSide));
    }
  } else if (alien.Dying < kAlienDead) {
    UpdateExplosion(world, display, slot);
  }
  // Alive and exploding aliens show on the radar, wherever they are.
  if (alien.Dying < kAlienDead) {
    const TPoint dot = RadarDot(at);
    BlitFast(display.BackBuffer, dot.x, dot.y, display.StarSurface, XYWH(4, 4, 1, 1),
             Copy::kOpaque);
  }
}

void UpdateAsteroid(World& world, Services& services, int slot, int frame) {
  TAsteroid& asteroid = world.Asteroids[slot];
  const TPoint ship = world.ShipPoint;
  Drift(asteroid);
  if (InContact(world, {asteroid.X, asteroid.Y}, kAsteroidSide, 80)) {
    CollideWithAsteroid(world, services, slot);
  }
  const TPoint at{asteroid.X, asteroid.Y};
  if (OnScreen(ship, at, kAsteroidSide)) {
    Display& display = services.display;
    const TPoint corner = ScreenPoint(ship, at);
    DrawImage(display.BackBuffer, corner.x, corner.y, true, display.AsteroidSurface,
              XYWH(kAsteroidSide * frame, 0, kAsteroidSide, kAsteroidSide));
  }
}

}  // namespace

void ResetMission(World& world, Platform& platform) {
  world.StripOpen = 0;
  world.InvulnerableFrames = 0;
  Randomize(world, platform);
  world.SmokePhase = 0;
  world.HoverItem = 0;
  for (TSpark& spark : world.Sparks) {
    spark.Pos = kFarAway;
    spark.Prev = kFarAway;
  }
  for (int slot = 0; slot < kShotSlots; ++slot) {
    EndShot(world, slot);
    TShot& shot = world.Shots[slot];
    shot.X = 0;
    shot.Y = 0;
    shot.Heading = 0;
    shot.Age = 0;
  }
  // Only the newest 12 smoke points are cleared; the older ones keep the last mission's.
  for (int m = 0; m < 12; ++m) {
    world.SmokeTrail[m] = {static_cast<int16_t>(kFarAway.x), static_cast<int16_t>(kFarAway.y)};
  }
  world.ShotIndex = 0;
  world.ShipX = RandomArenaCoordinate(world);
  world.ShipY = RandomArenaCoordinate(world);
  world.Score = 0;
  world.ShipSpeed = 0;
  world.TurnRate = 0;
  world.ThrustKey = 0;
  world.BrakeKey = 0;
  world.ShipHeading = 1.0;
  world.FireKey = 0;
  world.LaserLevel = 1;
  world.Shield = static_cast<int8_t>(CurrentShip(world).ShieldRating);
  world.BeamCounter = 0;
  world.CollisionFlash = 0;
  world.ShipIndex = 0;
  world.Kills = 0;
  world.NearBeamer = 0;
}

void PopulateArena(World& world, Platform& platform) {
  Randomize(world, platform);
  world.AlienFrame = 0;
  world.AlienFrameDown = 0;
  for (TAlien& alien : world.Aliens) BornAlien(world, alien);
  for (TAsteroid& asteroid : world.Asteroids) {
    asteroid.X = static_cast<int16_t>(RandomArenaCoordinate(world));
    asteroid.Y = static_cast<int16_t>(RandomArenaCoordinate(world));
    asteroid.VX = static_cast<int16_t>(RandomVelocity(world));
    asteroid.VY = static_cast<int16_t>(RandomVelocity(world));
  }
}

void RespawnAlien(World& world, Platform& platform, int slot) {
  Randomize(world, platform);
  BornAlien(world, world.Aliens[slot]);
}

void UpdateAliens(World& world, Services& services) {
  StepAnimation(world);
  for (int slot = 0; slot < kAlienSlots; ++slot) UpdateAlien(world, services, slot);
  const int frame = world.FrameCount % 20;
  for (int slot = 0; slot < kAsteroidSlots; ++slot) UpdateAsteroid(world, services, slot, frame);
}

}  // namespace qlm
