/*
 * Turns the key states into the ship's motion and builds the direction and gun-port tables. Within
 * Fly each step uses the one before: the speed and the new heading drive the move, the wrap
 * corrects it, and ShipPoint is rounded last for the rest of the frame to read.
 */
#include "core/flight.h"

#include <cmath>
#include <numbers>

#include "base/arith.h"
#include "core/arena.h"
#include "core/ships.h"

namespace qlm {
namespace {

bool IsFireTick(const World& world) {
  // Before a launch or a key press has set it the interval is 0: no tick, and no division.
  if (world.FireInterval == 0) return false;
  return world.FrameCount % world.FireInterval == 0;
}

// The clamps follow each change because a step of thrust or braking can overshoot its limit.
void UpdateSpeed(World& world) {
  const TShip& ship = CurrentShip(world);
  const int32_t top = TopSpeed(ship);
  if (world.ThrustKey && world.ShipSpeed < top) world.ShipSpeed += Acceleration(ship);
  if (world.ShipSpeed > top) world.ShipSpeed = top;
  if (world.BrakeKey && world.ShipSpeed > 0) world.ShipSpeed -= Braking(ship);
  if (world.ShipSpeed < 0) world.ShipSpeed = 0;
}

// Each unit of TurnRate turns half a heading step a frame. With no key the rate runs down by one a
// frame, so a ship released at 10 still turns 22.5 steps.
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
  // 0.5 becomes 255.5. This test comes second so that it also lifts a heading which the line above
  // took below 1.
  if (world.ShipHeading < 1.0) world.ShipHeading += 255.0;
  world.HeadingIndex = static_cast<uint8_t>(Trunc(world.ShipHeading));
}

// Call this once a frame, since it also uses up a turbo frame. Speed 120 moves the ship 8 units
// normally and 15 in turbo.
double MovementDivisor(World& world) {
  if (world.BeamCounter > 0) return 64;  // a teleport runs: the pull does the travelling
  if (world.TurboFrames > 0) {
    --world.TurboFrames;
    return 8;
  }
  return 15;
}

void Move(World& world) {
  const TDirection& dir = DirTable[world.HeadingIndex];
  const double divisor = MovementDivisor(world);
  world.ShipX += world.ShipSpeed * dir.cos / divisor;
  world.ShipY += world.ShipSpeed * dir.sin / divisor;
}

void WrapShip(World& world) {
  world.ShipX = WrapAtArenaEdge(world.ShipX);
  world.ShipY = WrapAtArenaEdge(world.ShipY);
}

}  // namespace

std::array<TDirection, 256> MakeDirTable() {
  std::array<TDirection, 256> table{};
  for (int h = 0; h < 256; ++h) {
    double degrees = h * 360 / 256.0;
    // Screen y grows downwards, so the negated angle makes heading 64 point up.
    degrees = -degrees;
    const double radians = degrees * std::numbers::pi / 180;
    table[h] = {std::cos(radians), std::sin(radians)};
  }
  return table;
}

std::array<TGunPort, 256> MakeGunPorts() {
  std::array<TGunPort, 256> table{};
  for (int h = 0; h < 256; ++h) {
    const double phi = 2 * std::numbers::pi * h / 256;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // The ports lie 17 units ahead and 15 to each side: (17, -15) and (17, 15) at heading 0, (-15,
    // -17) and (15, -17) at 64.
    table[h] = {RoundHalfEven(17 * c - 15 * s), RoundHalfEven(-17 * s - 15 * c),
                RoundHalfEven(17 * c + 15 * s), RoundHalfEven(-17 * s + 15 * c)};
  }
  return table;
}

void Fly(World& world) {
  world.FireTick = IsFireTick(world);
  UpdateSpeed(world);
  Turn(world);
  Move(world);
  WrapShip(world);
  world.ShipPoint = {RoundHalfEven(world.ShipX), RoundHalfEven(world.ShipY)};
}

void ResetShip(World& world) {
  world.ShipX = RandomArenaCoordinate(world);
  world.ShipY = RandomArenaCoordinate(world);
  world.ShipSpeed = 0;
  world.TurnRate = 0;
  world.ThrustKey = 0;
  world.BrakeKey = 0;
  // 1.0 is the lowest heading Turn leaves. HeadingIndex and ShipPoint follow only at the next Fly.
  world.ShipHeading = 1.0;
  world.FireKey = 0;
  world.LaserLevel = 1;
  world.Shield = static_cast<int8_t>(CurrentShip(world).ShieldRating);
  world.ShipIndex = 0;
}

}  // namespace qlm
