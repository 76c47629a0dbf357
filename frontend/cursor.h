// The game's own mouse cursor with its trail of sparkles, on top of every frame. Writes
// SparkleTrail.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

// Whether the cursor shows in this frame, and where its sparkles do, each shaken by a
// random step; then every sparkle moves one place down the trail, and the newest one takes
// the mouse's place.
void StepCursor(World& world, Sketch& sketch, Services& services);
// The sparkles as StepCursor placed them, then the cursor.
void DrawCursor(const World& world, const Sketch& sketch, Display& display);

}  // namespace qlm
