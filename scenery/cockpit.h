// The cockpit over the arena in flight: shield gauge, speedometer, radar, the instrument
// panel with its readouts, and on the canvas the turbo rings, the icon tooltip, the shield
// percentage and the stations' rings on the radar. Reads the world only; the readouts are
// composed in DigiSurface's work area.
#pragma once

#include "core/world.h"

namespace qlm {

class Canvas;
class Display;

// Step 25 of the in-flight frame: every copy from the sprite sheets, DrawReadouts included.
void DrawCockpit(const World& world, Display& display);
// In the frame's canvas pass, before the ticker texts: the turbo rings; the brush is left
// clear.
void DrawTurboRings(const World& world, Canvas& canvas);
// In the canvas pass, after the ticker texts: the icon tooltip, the shield percentage and
// the radar rings.
void DrawCockpitTexts(const World& world, Canvas& canvas);

}  // namespace qlm
