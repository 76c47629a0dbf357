// The in-game menu: the strip of four icons that slides down in flight, and the
// confirmation box that grows out of an icon. Writes StripOpen, StripHeight and ConfirmBox.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "core/world.h"

namespace qlm {

class Canvas;
class Display;

inline constexpr int kIconSize = 64;  // the strip's full height, and each icon's width

// What the box's yes button does.
enum ConfirmAction : uint8_t { kReturnToMenu = 1, kQuitGame = 2 };

// The box's rectangles take the mouse on their right and bottom edges too.
bool InsideWithEdges(const TRect& rect, TPoint point);

// Icon 13 or 14 clicked: the box starts again from that icon with its question.
void OpenConfirmBox(World& world, ConfirmAction action);
// Step 26 of the in-flight frame: one step of the box's growth.
void StepConfirmBox(World& world);
// The last item of the in-flight canvas pass: the box's outline and prompt.
void DrawConfirmBox(const World& world, Canvas& canvas);
// Step 29, after the canvas is released: the yes and no buttons of a fully open box.
void DrawConfirmButtons(const World& world, Display& display);
// Common tail of every in-flight frame: the strip slides, then it is drawn.
void StepIconStrip(World& world);
void DrawIconStrip(const World& world, Display& display);
// A new mission starts with the strip closed.
void CloseIconStrip(World& world);

}  // namespace qlm
