// The engine hum follows the flight: its pitch the ship's speed, its volume the thrust.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

// Step 3 of the in-flight frame: the pitch on even frames, the volume every frame.
void DriveEngine(const World& world, Services& services);

}  // namespace qlm
