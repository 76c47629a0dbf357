#include "combat/teleporters.h"

#include "combat/bounce.h"
#include "core/arena.h"
#include "core/random.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "sound/sound.h"

namespace qlm {
namespace {

constexpr int kBeamerSide = 120;
// The station's picture lies this far left of and above its point, not centred on it.
constexpr int kBeamerOffset = 50;
constexpr double kLightningReach = 220;
constexpr double kTeleportReach = 40;
constexpr uint16_t kLastTeleportStep = 70;

// Distances to a station are measured to a point 16 units right of and below it.
double DistanceToBeamer(TPoint ship, Point16 beamer) {
  return VecLength(
      {static_cast<double>(beamer.x - ship.x + 16), static_cast<double>(beamer.y - ship.y + 16)});
}

void BuildLightning(World& world, Point16 beamer) {
  const TPoint ship = world.ShipPoint;
  // The centre of the station's picture on screen.
  const TPoint corner = ScreenPoint(ship, {beamer.x, beamer.y}, kBeamerOffset);
  const int cx = corner.x + kBeamerSide / 2;
  const int cy = corner.y + kBeamerSide / 2;
  const TPoint starts[kBoltCount] = {{310, 230}, {330, 230}, {330, 250}, {310, 250}, {320, 240}};
  const TPoint ends[kBoltCount] = {
      {cx - 40, cy - 40}, {cx + 40, cy - 40}, {cx + 40, cy + 40}, {cx - 40, cy + 40}, {cx, cy}};
  for (int bolt = 0; bolt < kBoltCount; ++bolt) {
    auto& points = world.Lightning[bolt];
    const TPoint end = ends[bolt];
    points[0] = starts[bolt];
    points[kBoltPoints - 1] = end;
    // The inner points follow the line from the screen centre, shaken anew every frame.
    for (int p = 1; p < kBoltPoints - 1; ++p) {
      points[p].x = Random(world, 20) + 311 + (end.x - 320) * p / 14;
      points[p].y = Random(world, 20) + 231 + (end.y - 240) * p / 14;
    }
  }
  world.NearBeamer = 1;
}

void StepTeleport(World& world, Services& services) {
  Randomize(world, services.platform);
  if (world.BeamCounter == 1) {
    const int32_t r1 = RandomArenaCoordinate(world);
    const int32_t r2 = RandomArenaCoordinate(world);
    world.BeamTarget = {r2, r1};
  }
  world.BeamCounter = static_cast<uint16_t>(world.BeamCounter + 1);

  // Each step covers 1 / (72 - counter) of the remaining way. A station reached during the
  // sequence can push the counter to 72 or beyond: that step ends it without a pull, which
  // would divide by zero or fling the ship backwards.
  const int32_t divisor = 72 - world.BeamCounter;
  if (divisor <= 0) return;
  const TPoint ship = world.ShipPoint;
  world.ShipX += (world.BeamTarget.x - ship.x) / divisor;
  world.ShipY += (world.BeamTarget.y - ship.y) / divisor;
}

}  // namespace

void PlaceBeamers(World& world) {
  for (Point16& beamer : world.Beamers) {
    beamer.x = static_cast<int16_t>(RandomArenaCoordinate(world));
    beamer.y = static_cast<int16_t>(RandomArenaCoordinate(world));
  }
}

void UpdateBeamers(World& world) {
  world.NearBeamer = 0;
  for (const Point16 beamer : world.Beamers)
    if (DistanceToBeamer(world.ShipPoint, beamer) < kLightningReach) BuildLightning(world, beamer);
}

void DrawBeamers(const World& world, Display& display) {
  const TPoint ship = world.ShipPoint;
  for (const Point16 beamer : world.Beamers) {
    const TPoint at{beamer.x, beamer.y};
    // The window is the one of a picture 128 units across.
    if (!OnScreen(ship, at, 128)) continue;
    const TPoint corner = ScreenPoint(ship, at, kBeamerOffset);
    DrawImage(display.BackBuffer, corner.x, corner.y, true, display.BeamerSurface,
              XYWH(kBeamerSide * ((world.FrameCount % 8) / 2), 0, kBeamerSide, kBeamerSide));
  }
}

void DrawLightning(const World& world, Canvas& canvas) {
  if (!world.NearBeamer || world.FrameCount % 2 != 0) return;
  canvas.SetPenColour({0, 255, 255});
  canvas.SetPenWidth(1);
  for (const auto& bolt : world.Lightning) canvas.Polyline(bolt);
}

void DrawTeleportFlash(const World& world, Display& display) {
  if (world.BeamCounter == 0) return;
  BlitFast(display.BackBuffer, 288, 208, display.BlitzSurface,
           XYWH(64 * (world.FrameCount % 4), 0, 64, 64), Copy::kKeyed);
}

void UpdateTeleport(World& world, Services& services) {
  if (world.BeamCounter > 0) StepTeleport(world, services);
  if (world.BeamCounter > kLastTeleportStep) world.BeamCounter = 0;
  for (const Point16 beamer : world.Beamers) {
    if (DistanceToBeamer(world.ShipPoint, beamer) < kTeleportReach) {
      world.BeamCounter = static_cast<uint16_t>(world.BeamCounter + 1);
      if (world.SfxOn) services.sound.PlayWave("beam");
    }
  }
}

void ResetTeleport(World& world) {
  world.BeamCounter = 0;
  world.NearBeamer = 0;
}

}  // namespace qlm
