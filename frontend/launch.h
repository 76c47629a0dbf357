// The clicks that start a mission: title item 1 prepares it, the ship choice launches it.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

// Title item 1: the last mission's state cleared, a new arena, then the mission choice.
void PrepareNewMission(World& world, Services& services);
// The ship choice's start item: the chosen ship's shield and fire interval, the clock, the
// engine hum, and flight.
void LaunchMission(World& world, Services& services);

}  // namespace qlm
