// Flight (GameState 1): the frame's 29 steps in their fixed order, and what entering and
// leaving flight set going.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "display/display.h"
#include "display/image_archive.h"
#include "game/frame.h"

namespace qlm {

void InFlightFrame(Frame& frame);
// The launch starts the engine hum.
void EnterFlight(World& world, Services& services, Display& display, const ImageArchive& pictures);
// The end of a mission: an explosion, and the hum stops.
void LeaveFlight(World& world, Services& services, Display& display, const ImageArchive& pictures);

}  // namespace qlm
