#include "combat/sprites.h"

#include "combat/aliens.h"
#include "combat/hits.h"
#include "core/arena.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/stretch_cache.h"

namespace qlm {
namespace {

constexpr int kExplosionSide = 128;  // centred on the alien

// Every spark of an explosion draws the same two stretches of the funky sheet, its head and
// its tail, at the explosion's size.
struct SparkSprites {
  const OpaqueRuns* head;
  const OpaqueRuns* tail;
};

// Found once for the explosion's sparks: the head is found again after the tail, as keeping
// the tail may have dropped it (and that second time keeps nothing else).
SparkSprites FindSparkSprites(const World& world, const Display& display, int size, int dying) {
  static_assert(40 * 40 <= StretchCache::kLargestCopy, "a spark's stretches are always kept");
  const Surface& funky = display.FunkySurface;
  const TRect head = XYWH(32 * (world.FrameCount % 3), 0, 32, 32);
  KeptStretch(funky, head, size, size);
  const OpaqueRuns* tail = KeptStretch(funky, XYWH(5 * dying + 96, 0, 32, 32), size, size);
  return {KeptStretch(funky, head, size, size), tail};
}

void DrawSpark(const World& world, Display& display, const TSpark& spark, int size,
               const SparkSprites& sprites) {
  const TPoint head_at = ScreenPoint(world.ShipPoint, spark.Pos);
  if (!(head_at.x < kScreenWidth && head_at.x + size > 0 && head_at.y < kScreenHeight &&
        head_at.y + size > 0)) {
    return;
  }
  if (sprites.head) DrawKeptStretch(display.BackBuffer, head_at.x, head_at.y, *sprites.head);
  const TPoint tail_at = ScreenPoint(world.ShipPoint, spark.Prev);
  if (sprites.tail) DrawKeptStretch(display.BackBuffer, tail_at.x, tail_at.y, *sprites.tail);
}

void DrawExplosion(const World& world, Display& display, int slot) {
  const TAlien& alien = world.Aliens[slot];
  const int dying = alien.Dying;
  const TPoint ship = world.ShipPoint;
  const TPoint at{alien.X, alien.Y};
  if (dying < 13 && OnScreen(ship, at, kExplosionSide)) {
    // Frame 12 would lie past the sheet's eleven pictures and draws nothing.
    const TPoint corner = ScreenPoint(ship, at, (kExplosionSide - kAlienSide) / 2);
    DrawImage(display.BackBuffer, corner.x, corner.y, true, display.ExplosionSurface,
              {kExplosionSide * (dying - 1), 0, kExplosionSide * dying, kExplosionSide});
  }
  const int size = 40 - 2 * dying;
  const SparkSprites sprites = FindSparkSprites(world, display, size, dying);
  for (int k = 0; k < kSparksPerAlien; ++k)
    DrawSpark(world, display, world.Sparks[slot * kSparksPerAlien + k], size, sprites);
}

void DrawAlien(const World& world, Display& display, int slot) {
  const TAlien& alien = world.Aliens[slot];
  const TPoint ship = world.ShipPoint;
  const TPoint at{alien.X, alien.Y};
  if (alien.Dying == kAlienAlive) {
    if (OnScreen(ship, at, kAlienSide)) {
      const TPoint corner = ScreenPoint(ship, at);
      DrawImage(display.BackBuffer, corner.x, corner.y, true, display.AlienSurface,
                XYWH(kAlienSide * world.AlienFrame, kAlienSide * alien.Kind, kAlienSide,
                     kAlienSide));
    }
  } else if (alien.Dying < kAlienDead) {
    DrawExplosion(world, display, slot);
  }
  // Alive and exploding aliens show on the radar, wherever they are; an explosion that ends
  // in this frame does not.
  if (DyingAfterThisFrame(world, alien) < kAlienDead) {
    const TPoint dot = RadarDot(at);
    BlitFast(display.BackBuffer, dot.x, dot.y, display.StarSurface, XYWH(4, 4, 1, 1),
             Copy::kOpaque);
  }
}

void DrawAsteroid(const World& world, Display& display, const TAsteroid& asteroid) {
  const TPoint ship = world.ShipPoint;
  const TPoint at{asteroid.X, asteroid.Y};
  if (!OnScreen(ship, at, kAsteroidSide)) return;
  const TPoint corner = ScreenPoint(ship, at);
  DrawImage(display.BackBuffer, corner.x, corner.y, true, display.AsteroidSurface,
            XYWH(kAsteroidSide * (world.FrameCount % 20), 0, kAsteroidSide, kAsteroidSide));
}

}  // namespace

void DrawAliens(const World& world, Display& display) {
  for (int slot = 0; slot < kAlienSlots; ++slot) DrawAlien(world, display, slot);
  for (const TAsteroid& asteroid : world.Asteroids) DrawAsteroid(world, display, asteroid);
}

void DrawShip(const World& world, Display& display) {
  const int top = 64 * CurrentShipRow(world);
  DrawRotated(display.BackBuffer, kScreenCentre.x, kScreenCentre.y, 64, 64, {0, top, 64, top + 64},
              display.ShipSpriteSurface, 0.5, 0.5, true, 256 - world.HeadingIndex);
}

}  // namespace qlm
