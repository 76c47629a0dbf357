// Pick-ups: one placed at a random point every 1000th frame of flight, collected by flying
// over it. Writes Pickups and, on collection, InvulnerableFrames, LaserLevel, Shield,
// TurboFrames and Messages.
#pragma once

#include "core/world.h"

namespace qlm {

class Display;

// A new pick-up of a random kind at a random point, in flight only.
void SpawnPickup(World& world);
// Step 17 of the in-flight frame: SpawnPickup in frames whose FrameCount is a multiple of
// 1000.
void SpawnDuePickup(World& world);
// Step 14, first: every pick-up as seen from the ship.
void DrawPickups(const World& world, Display& display);
// Step 14, second: the pick-ups the ship touches take effect and go.
void CollectPickups(World& world);
// Takes the record out of Pickups and frees it, in flight only: a pick-up touched in the
// frame that ended the mission has its effect but stays in the list.
void RemovePickup(World& world, const TPickup& pickup);

}  // namespace qlm
