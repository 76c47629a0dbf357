// The clicks that start a mission: title item 1 prepares it, the ship choice launches it.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

// Title item 1: every subsystem's state of the last mission put back, the ship placed anew,
// and a new arena.
void StartMission(World& world, Services& services);
// The ship choice's start item: the chosen ship's shield and fire interval, the clock, and
// flight.
void LaunchMission(World& world, Services& services);

}  // namespace qlm
