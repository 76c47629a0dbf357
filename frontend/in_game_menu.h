// The in-game menu: the strip of four icons that slides down in flight, and the
// confirmation box that grows out of an icon. Writes StripHeight and ConfirmBox.
#pragma once

#include "core/world.h"

namespace qlm {

class Canvas;
class Display;

// Step 26 of the in-flight frame: one step of the box's growth.
void StepConfirmBox(World& world);
// The last item of the in-flight canvas pass: the box's outline and prompt.
void DrawConfirmBox(const World& world, Canvas& canvas);
// Step 29, after the canvas is released: the yes and no buttons of a fully open box.
void DrawConfirmButtons(const World& world, Display& display);
// Common tail of every in-flight frame: the strip slides and is drawn.
void DrawIconStrip(World& world, Display& display);

}  // namespace qlm
