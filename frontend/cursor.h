// The game's own mouse cursor with its trail of sparkles, on top of every frame. Writes
// SparkleTrail.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void DrawCursor(World& world, Services& services);

}  // namespace qlm
