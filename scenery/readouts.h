// The instrument panel's score, mission time and kills and the speedometer's readout, each
// composed in DigiSurface's work area and copied out.
#pragma once

#include "core/world.h"

namespace qlm {

class Display;

// Part of the cockpit's first stage, after the instrument panel.
void DrawReadouts(const World& world, Display& display);

}  // namespace qlm
