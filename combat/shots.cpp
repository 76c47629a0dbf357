#include "combat/shots.h"

#include <algorithm>

#include "base/arith.h"
#include "core/arena.h"
#include "core/random.h"
#include "display/display.h"
#include "display/draw.h"

namespace qlm {
namespace {

constexpr int kShotSprite = 16;
constexpr int kLastStep = 28;  // the step after this one ends the shot

// One coordinate of trail point k: k quarter-speeds behind the head, shaken by a fresh
// Random(19).
int32_t TrailCoordinate(World& world, int16_t head, double speed_along, int k) {
  const int32_t r = Random(world, 19);
  return RoundHalfEven(head - (r + speed_along * k - 9) * 0.25);
}

void StepShot(World& world, int slot) {
  TShot& shot = world.Shots[slot];
  ++shot.Age;
  const TDirection& dir = world.DirTable[shot.Heading];
  const int rebuilt = std::min<int>(shot.Age, kTrailPoints);
  for (int k = 0; k < rebuilt; ++k) {
    shot.ShotTrail[k].x = TrailCoordinate(world, shot.X, shot.Speed * dir.cos, k);
    shot.ShotTrail[k].y = TrailCoordinate(world, shot.Y, shot.Speed * dir.sin, k);
  }
  shot.X = static_cast<int16_t>(RoundHalfEven(shot.X + shot.Speed * dir.cos * 0.5));
  shot.Y = static_cast<int16_t>(RoundHalfEven(shot.Y + shot.Speed * dir.sin * 0.5));
  if (shot.Age > kLastStep) EndShot(world, slot);
}

}  // namespace

void EndShot(World& world, int slot) {
  TShot& shot = world.Shots[slot];
  shot.Level = 0;
  shot.ShotTrail = TShot::FarAwayTrail();
}

void MoveShots(World& world) {
  for (int slot = 0; slot < kShotSlots; ++slot) {
    if (world.Shots[slot].Level != 0) StepShot(world, slot);
  }
}

void DrawShotTrails(const World& world, Display& display) {
  const TPoint ship = world.ShipPoint;
  for (const TShot& shot : world.Shots) {
    if (shot.Level == 0) continue;
    const int row = kShotSprite * (shot.Level - 1);
    // Point 0, nearest the head, goes on top.
    for (int k = kTrailPoints - 1; k >= 0; --k) {
      const TPoint corner = ScreenPoint(ship, shot.ShotTrail[k], kShotSprite / 2);
      BlitFast(display.BackBuffer, corner.x, corner.y, display.LeuchteSurface,
               XYWH(kShotSprite * k, row, kShotSprite, kShotSprite), Copy::kKeyed);
    }
  }
}

void DrawShotHeads(const World& world, Display& display) {
  const TPoint ship = world.ShipPoint;
  for (const TShot& shot : world.Shots) {
    if (shot.Level == 0) continue;
    const TPoint centre = ScreenPoint(ship, {shot.X, shot.Y});
    DrawRotated(display.BackBuffer, centre.x, centre.y, kShotSprite, kShotSprite,
                XYWH(kShotSprite * (shot.Level - 1), 0, kShotSprite, kShotSprite),
                display.RaketeSurface, 0.5, 0.5, true, 256 - shot.Heading);
  }
}

}  // namespace qlm
