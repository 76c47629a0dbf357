// The six-layer parallax starfield: seen from the ship in flight, and drifting on its own
// behind the intro and the menu screens. Writes StarLayers (once), DriftPoint, DriftStep,
// StarRow and InvulnerableFrames.
#pragma once

#include "base/types.h"
#include "core/world.h"

namespace qlm {

class Display;

// The last step of start-up: every layer's 1001 stars, nearest layer first.
void GenerateStars(World& world);
// The menu background's start: (5000, 5000), a random non-zero step on each axis.
void StartDrift(World& world);

// All six layers into the back buffer, farthest first, as seen from `view` (arena units).
void DrawStarfield(const World& world, Display& display, TPoint view);
// Step 13 of the in-flight frame: the stars as seen from the ship.
void DrawStarfieldAtShip(const World& world, Display& display);
// One frame of the menu background's drift: straight lines, bouncing off the arena's edges.
void AdvanceDrift(World& world);
// The background of every menu screen, after AdvanceDrift: a black back buffer, the stars
// as seen from the drift's point.
void DrawDriftingBackground(const World& world, Display& display);

// Common tail of every frame: the star row of the next frame, and invulnerability counted
// down.
void UpdateStarRow(World& world);
// A new mission: no invulnerability left.
void ResetInvulnerability(World& world);

}  // namespace qlm
