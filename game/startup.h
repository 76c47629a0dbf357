// The start-up initialisation that fills every table of the game before the first frame.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void StartupInit(World& world, Services& services);

}  // namespace qlm
