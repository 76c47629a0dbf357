/*
 * Fills the arena's alien and asteroid slots, moves them on each update and decides when the ship
 * touches one. UpdateAliens takes the slots in order, aliens first. A contact with a live alien or
 * an asteroid sets CollisionFlash, and InContact refuses while that is not zero, so one collision
 * holds off the slots after it. New missions and rebirths both go through BornAlien.
 */
#include "combat/aliens.h"

#include "combat/bounce.h"
#include "combat/hits.h"
#include "core/arena.h"
#include "core/random.h"

namespace qlm {
namespace {

template <class Object>
void Drift(Object& object) {
  object.X = static_cast<int16_t>(object.X + object.VX);
  object.Y = static_cast<int16_t>(object.Y + object.VY);
  object.X = WrapAtArenaEdge(object.X);
  object.Y = WrapAtArenaEdge(object.Y);
}

// Draws of 0 to 18 become -9 to 9, so an object may also stand still.
int32_t RandomVelocity(World& world) { return Random(world, 19) - 9; }

void BornAlien(World& world, TAlien& alien) {
  alien.Kind = static_cast<uint8_t>(Random(world, 5));
  // Kind 0 starts with 12 hit points, kind 4 with 24.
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
  // An alien with X 100 has its centre at 132: a ship level with it at 195 is 63 away and touches,
  // at 196 it does not.
  const bool touches = VecLength({static_cast<double>(ship.x - (corner.x + side / 2)),
                                  static_cast<double>(ship.y - (corner.y + side / 2))}) < reach;
  return touches && world.CollisionFlash == 0 && world.BeamCounter == 0;
}

void StepAnimation(World& world) {
  // The frame runs 0 1 2 3 4 3 2 1 and round again, so neither end is held for two steps.
  world.AlienFrame = static_cast<int16_t>(world.AlienFrame + (world.AlienFrameDown == 0 ? 1 : -1));
  if (world.AlienFrame == 4) world.AlienFrameDown = 1;
  if (world.AlienFrame == 0) world.AlienFrameDown = 0;
}

void UpdateAlien(World& world, Services& services, int slot) {
  TAlien& alien = world.Aliens[slot];
  Drift(alien);
  if (InContact(world, {alien.X, alien.Y}, kAlienSide, 64)) CollideWithAlien(world, services, slot);
  // From mode 3 on the dead stay dead. A reborn alien is alive again, so the spark test below
  // skips it.
  if (alien.Dying >= kAlienDead && world.MissionMode < 3) {
    RespawnAlien(world, services.platform, slot);
  }
  if (alien.Dying != kAlienAlive && alien.Dying < kAlienDead) MoveSparks(world, slot);
}

void UpdateAsteroid(World& world, Services& services, int slot) {
  TAsteroid& asteroid = world.Asteroids[slot];
  Drift(asteroid);
  if (InContact(world, {asteroid.X, asteroid.Y}, kAsteroidSide, 80)) {
    CollideWithAsteroid(world, services, slot);
  }
}

}  // namespace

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
  for (int slot = 0; slot < kAsteroidSlots; ++slot) UpdateAsteroid(world, services, slot);
}

}  // namespace qlm
