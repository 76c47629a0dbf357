// Pick-ups: one placed at a random point every 1000th frame of flight, collected by flying
// over it. Writes Pickups and, on collection, InvulnerableFrames, LaserLevel, Shield,
// TurboFrames and Messages.
#pragma once

#include "base/types.h"
#include "core/world.h"

namespace qlm {

class Display;

// Step 17 of the in-flight frame (in frames whose FrameCount is a multiple of 1000).
void SpawnPickup(World& world);
// Step 14: draws every pick-up as seen from `view` and collects those the ship touches.
void UpdatePickups(World& world, Display& display, TPoint view);
// Takes the record out of Pickups and frees it, in flight only: a pick-up touched in the
// frame that ended the mission has its effect but stays in the list.
void RemovePickup(World& world, const TPickup& pickup);

}  // namespace qlm
