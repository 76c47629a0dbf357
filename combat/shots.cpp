/*
 * Flies the laser shots through a fixed table of slots, where a Level other than 0 marks a shot in
 * flight and 0 a free slot. FireSalvo fills two neighbouring slots, MoveShots steps the live ones
 * until EndShot frees them, and both drawing functions pass over free slots. A salvo reads the
 * fire tick, heading and ship point that Fly sets, so Fly has to run earlier in the frame.
 */
#include "combat/shots.h"

#include <algorithm>

#include "base/arith.h"
#include "core/arena.h"
#include "core/flight.h"
#include "core/random.h"
#include "display/display.h"
#include "display/draw.h"
#include "sound/sound.h"

namespace qlm {
namespace {

constexpr int kShotSprite = 16;
constexpr int kLastStep = 28;  // the step after this one ends the shot

// One coordinate of trail point k: k quarter-speeds behind the head, shaken by a fresh
// Random(19).
int32_t TrailCoordinate(World& world, int16_t head, double speed_along, int k) {
  const int32_t r = Random(world, 19);
  // r - 9 runs from -9 to 9, so the shake is at most 2.25 units either way.
  return RoundHalfEven(head - (r + speed_along * k - 9) * 0.25);
}

// The trail is laid from the position before the move. The head then travels half its speed: at
// speed 55 and heading 0, X goes from 100 to 127.5, which rounds to 128.
void StepShot(World& world, int slot) {
  TShot& shot = world.Shots[slot];
  ++shot.Age;
  const TDirection& dir = DirTable[shot.Heading];
  // Points from Age upwards are left alone, so the trail of a freed slot grows by one point a
  // frame.
  const int rebuilt = std::min<int>(shot.Age, kTrailPoints);
  for (int k = 0; k < rebuilt; ++k) {
    shot.ShotTrail[k].x = TrailCoordinate(world, shot.X, shot.Speed * dir.cos, k);
    shot.ShotTrail[k].y = TrailCoordinate(world, shot.Y, shot.Speed * dir.sin, k);
  }
  shot.X = static_cast<int16_t>(RoundHalfEven(shot.X + shot.Speed * dir.cos * 0.5));
  shot.Y = static_cast<int16_t>(RoundHalfEven(shot.Y + shot.Speed * dir.sin * 0.5));
  if (shot.Age > kLastStep) EndShot(world, slot);
}

// Part of the ship's speed is added to a base of 55: ship speed 320 gives 75, or 95 in turbo. The
// sum fits its byte up to ship speed 3215, or 1607 in turbo.
uint8_t NewShotSpeed(const World& world) {
  const auto speed = static_cast<uint32_t>(world.ShipSpeed);
  return static_cast<uint8_t>((world.TurboFrames > 0 ? speed >> 3 : speed >> 4) + 55);
}

void LoadShot(World& world, int slot, int32_t offset_x, int32_t offset_y) {
  TShot& shot = world.Shots[slot];
  shot.X = static_cast<int16_t>(offset_x + world.ShipPoint.x);
  shot.Y = static_cast<int16_t>(offset_y + world.ShipPoint.y);
  // The level is copied at firing, so a later change of LaserLevel leaves shots in flight as they
  // are.
  shot.Level = world.LaserLevel;
  shot.Heading = world.HeadingIndex;
  shot.Age = 0;
  shot.Speed = NewShotSpeed(world);
}

}  // namespace

void EndShot(World& world, int slot) {
  TShot& shot = world.Shots[slot];
  shot.Level = 0;
  shot.ShotTrail = TShot::FarAwayTrail();
}

void ResetShots(World& world) {
  for (int slot = 0; slot < kShotSlots; ++slot) {
    EndShot(world, slot);
    TShot& shot = world.Shots[slot];
    shot.X = 0;
    shot.Y = 0;
    shot.Heading = 0;
    shot.Age = 0;
  }
  world.ShotIndex = 0;
}

void FireSalvo(World& world, Services& services) {
  if (!world.FireKey || !world.FireTick) return;
  const TGunPort& port = GunPorts[world.HeadingIndex];
  // ShotIndex is even in play; any other value still names two slots inside the table.
  const int left = world.ShotIndex % kShotSlots;
  const int right = (left + 1) % kShotSlots;
  LoadShot(world, left, port.LeftX, port.LeftY);
  LoadShot(world, right, port.RightX, port.RightY);
  // Slots are taken in turn without a look at Level. After the last pair next equals kShotSlots
  // and goes back to 0.
  int next = left + 2;
  if (next > kShotSlots - 1) next -= kShotSlots;
  world.ShotIndex = static_cast<uint8_t>(next);
  if (world.SfxOn) services.sound.PlayWave("laser");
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
    // Level 1 uses the top row; the heads' sheet has its levels side by side instead.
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
    // Headings count anticlockwise on screen, and 256 - Heading is the same angle counted
    // clockwise: 64 becomes 192.
    DrawRotated(display.BackBuffer, centre.x, centre.y, kShotSprite, kShotSprite,
                XYWH(kShotSprite * (shot.Level - 1), 0, kShotSprite, kShotSprite),
                display.ShotHeadSurface, 0.5, 0.5, true, 256 - shot.Heading);
  }
}

}  // namespace qlm
