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
// One frame of the menu background's drift: straight lines, bouncing off the arena's edges.
void AdvanceDrift(World& world);
// The background of every menu screen: the drift, a black back buffer, the stars.
void DrawDriftingBackground(World& world, Display& display);

// Common tail of every frame: the star row of the next frame, and invulnerability counted
// down.
void UpdateStarRow(World& world);

}  // namespace qlm
