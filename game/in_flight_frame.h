// One frame of flight (GameState 1): the 29 steps in their fixed order.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void InFlightFrame(World& world, Services& services);

}  // namespace qlm
