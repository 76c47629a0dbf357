#include "core/flight.h"

#include <numbers>

#include "base/arith.h"
#include "core/arena.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"
#include "sound/mixer.h"
#include "sound/sound.h"

namespace qlm {
namespace {

bool IsFireTick(const World& world) {
  // Before a launch or a key press has set it the interval is 0: no tick, and no division.
  if (world.FireInterval == 0) return false;
  return world.FrameCount % world.FireInterval == 0;
}

void UpdateSpeed(World& world) {
  const TShip& ship = CurrentShip(world);
  const int32_t top = TopSpeed(ship);
  if (world.ThrustKey && world.ShipSpeed < top) world.ShipSpeed += Acceleration(ship);
  if (world.ShipSpeed > top) world.ShipSpeed = top;
  if (world.BrakeKey && world.ShipSpeed > 0) world.ShipSpeed -= Braking(ship);
  if (world.ShipSpeed < 0) world.ShipSpeed = 0;
}

void Turn(World& world) {
  if (world.TurnKey != 0) {
    if (world.TurnRate > -10 && world.TurnRate < 10) world.TurnRate += world.TurnKey;
  } else if (world.TurnRate < 0) {
    ++world.TurnRate;
  } else if (world.TurnRate > 0) {
    --world.TurnRate;
  }
  world.ShipHeading += world.TurnRate * 0.5;
  if (world.TurnRate != 0) world.ShipSpeed = world.ShipSpeed * 198 / 200;
  // The heading wraps by 255.0, not by a whole turn, and index 0 is never reached.
  if (world.ShipHeading > 255.0) world.ShipHeading -= 255.0;
  if (world.ShipHeading < 1.0) world.ShipHeading += 255.0;
  world.HeadingIndex = static_cast<uint8_t>(Trunc(world.ShipHeading));
}

double MovementDivisor(World& world) {
  if (world.BeamCounter > 0) return 64;  // a teleport runs: the pull does the travelling
  if (world.TurboFrames > 0) {
    --world.TurboFrames;
    return 8;
  }
  return 15;
}

void Move(World& world) {
  const TDirection& dir = world.DirTable[world.HeadingIndex];
  const double divisor = MovementDivisor(world);
  world.ShipX += world.ShipSpeed * dir.cos / divisor;
  world.ShipY += world.ShipSpeed * dir.sin / divisor;
}

void WrapShip(World& world) {
  world.ShipX = WrapAtArenaEdge(world.ShipX);
  world.ShipY = WrapAtArenaEdge(world.ShipY);
}

uint8_t NewShotSpeed(const World& world) {
  const auto speed = static_cast<uint32_t>(world.ShipSpeed);
  return static_cast<uint8_t>((world.TurboFrames > 0 ? speed >> 3 : speed >> 4) + 55);
}

void LoadShot(World& world, int slot, int32_t offset_x, int32_t offset_y) {
  TShot& shot = world.Shots[slot];
  shot.X = static_cast<int16_t>(offset_x + world.ShipPoint.x);
  shot.Y = static_cast<int16_t>(offset_y + world.ShipPoint.y);
  shot.Level = world.LaserLevel;
  shot.Heading = world.HeadingIndex;
  shot.Age = 0;
  shot.Speed = NewShotSpeed(world);
}

void FireSalvo(World& world, Services& services) {
  const TGunPort& port = world.GunPorts[world.HeadingIndex];
  // ShotIndex is even in play; any other value still names two slots inside the table.
  const int left = world.ShotIndex % kShotSlots;
  const int right = (left + 1) % kShotSlots;
  LoadShot(world, left, port.LeftX, port.LeftY);
  LoadShot(world, right, port.RightX, port.RightY);
  int next = left + 2;
  if (next > kShotSlots - 1) next -= kShotSlots;
  world.ShotIndex = static_cast<uint8_t>(next);
  if (world.SfxOn) services.sound.PlayWave("laser");
}

}  // namespace

void BuildDirTable(World& world) {
  for (int h = 0; h < 256; ++h) {
    double degrees = h * 360 / 256.0;
    degrees = -degrees;
    const double radians = degrees * std::numbers::pi / 180;
    world.DirTable[h] = {std::cos(radians), std::sin(radians)};
  }
}

void BuildGunPorts(World& world) {
  for (int h = 0; h < 256; ++h) {
    const double phi = 2 * std::numbers::pi * h / 256;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    world.GunPorts[h] = {RoundHalfEven(17 * c - 15 * s), RoundHalfEven(-17 * s - 15 * c),
                         RoundHalfEven(17 * c + 15 * s), RoundHalfEven(-17 * s + 15 * c)};
  }
}

void DriveEngine(const World& world, Sound& sound) {
  SoundStream& engine = sound.EngineStream();
  if (world.FrameCount % 2 == 0) {
    // Widened first: a wild speed would overflow the product in 32 bits.
    const int64_t hz = int64_t{world.ShipSpeed} * 150 + 16000;
    engine.SetFrequency(
        static_cast<int>(std::clamp<int64_t>(hz, kLowestStreamRate, kHighestStreamRate)));
  }
  engine.SetVolume(world.ThrustKey ? 0 : -20);
}

void FlightStep(World& world, Services& services) {
  DriveEngine(world, services.sound);
  world.FireTick = IsFireTick(world);
  UpdateSpeed(world);
  Turn(world);
  Move(world);
  WrapShip(world);
  world.ShipPoint = {RoundHalfEven(world.ShipX), RoundHalfEven(world.ShipY)};
  if (world.FireKey && world.FireTick) FireSalvo(world, services);
}

void DrawShip(const World& world, Display& display) {
  const int top = 64 * CurrentShipRow(world);
  DrawRotated(display.BackBuffer, kScreenCentre.x, kScreenCentre.y, 64, 64, {0, top, 64, top + 64},
              display.ShipSpriteSurface, 0.5, 0.5, true, 256 - world.HeadingIndex);
}

}  // namespace qlm
