// The end of a mission, the single way a flight ends.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void EndMission(World& world, Services& services, bool completed);

}  // namespace qlm
