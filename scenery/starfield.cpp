/*
 * Scatters the stars once, then draws them around whichever view point it is given: the ship's in
 * flight, the drift's behind the menus. Layers differ in how far they shift with the view, which
 * gives the depth. StartDrift must set the point and step before AdvanceDrift moves them.
 * UpdateStarRow picks the sprite row that the next drawing uses.
 */
#include "scenery/starfield.h"

#include "core/random.h"
#include "display/display.h"
#include "display/draw.h"

namespace qlm {
namespace {

constexpr int kStarCell = 8;
// Layer n's stars spread over (span - offset) / n units on each axis, which covers what the
// view sees from anywhere in the arena, with a margin.
constexpr TPoint kStarSpan{22000, 21600};
// Shifts the range below zero, so the view still finds stars at the arena's low edges: layer 2
// runs in x from -500 to 10499.
constexpr TPoint kStarOffset{1000, 800};

int16_t DriftComponent(World& world) {
  // Gives -5 to 5; a 0 is turned into 1.
  const auto step = static_cast<int16_t>(Random(world, 11) - 5);
  return step == 0 ? int16_t{1} : step;  // the drift never stands still on an axis
}

}  // namespace

void GenerateStars(World& world) {
  for (int n = 1; n <= kStarLayers; ++n) {
    for (TPoint& star : world.StarLayers[n - 1]) {
      const int32_t r1 = Random(world, kStarSpan.y);
      const int32_t r2 = Random(world, kStarSpan.x);
      star = {(r2 - kStarOffset.x) / n, (r1 - kStarOffset.y) / n};
    }
  }
}

void StartDrift(World& world) {
  world.DriftPoint = {5000, 5000};
  world.DriftStep.x = DriftComponent(world);
  world.DriftStep.y = DriftComponent(world);
}

void DrawStarfield(const World& world, Display& display, TPoint view) {
  // Layer n shifts 2 / n pixels per arena unit: a view x of 3000 centres layer 1 on 6000 but layer
  // 6 on 1000. Nearer layers are drawn later and so cover the farther ones.
  for (int n = kStarLayers; n >= 1; --n) {
    // In 64 bits: a view point set from outside must not overflow the doubling.
    const int64_t cx = 2 * int64_t{view.x} / n;
    const int64_t cy = 2 * int64_t{view.y} / n;
    const int64_t left = cx - kScreenWidth / 2, right = cx + kScreenWidth / 2;
    const int64_t top = cy - kScreenHeight / 2, bottom = cy + kScreenHeight / 2;
    const TRect cell = XYWH((n - 1) * kStarCell, world.StarRow * kStarCell, kStarCell, kStarCell);
    for (const TPoint& star : world.StarLayers[n - 1]) {
      // Tests the star's top left corner, so a star partly over the left or top edge is dropped
      // whole.
      if (left < star.x && star.x < right && top < star.y && star.y < bottom)
        BlitFast(display.BackBuffer, static_cast<int>(star.x - left),
                 static_cast<int>(star.y - top), display.StarSurface, cell, Copy::kKeyed);
    }
  }
}

void DrawStarfieldAtShip(const World& world, Display& display) {
  DrawStarfield(world, display, world.ShipPoint);
}

void AdvanceDrift(World& world) {
  TPoint& point = world.DriftPoint;
  Point16& step = world.DriftStep;
  // The edge test precedes the move, so the point can overshoot by up to 5 units, to 10005 for
  // example. The new step then points back inward, 1 to 5 units per frame.
  if (point.x < 0) step.x = static_cast<int16_t>(Random(world, 5) + 1);
  if (point.y < 0) step.y = static_cast<int16_t>(Random(world, 5) + 1);
  if (point.x > 10000) step.x = static_cast<int16_t>(Random(world, 5) - 5);
  if (point.y > 10000) step.y = static_cast<int16_t>(Random(world, 5) - 5);
  point.x += step.x;
  point.y += step.y;
}

void DrawDriftingBackground(const World& world, Display& display) {
  FillSurface(display.BackBuffer, 0);
  DrawStarfield(world, display, world.DriftPoint);
}

void UpdateStarRow(World& world) {
  if (world.InvulnerableFrames > 0) {
    --world.InvulnerableFrames;
    world.StarRow = 1;
  } else {
    world.StarRow = 0;
  }
}

// StarRow keeps its value until the next UpdateStarRow.
void ResetInvulnerability(World& world) { world.InvulnerableFrames = 0; }

}  // namespace qlm
