// The message ticker: six lines of text at the top left in flight, each shown for 199
// frames, closing up one line per frame. Writes Messages.
#pragma once

#include <string_view>

#include "core/world.h"

namespace qlm {

class Canvas;

// Puts a Windows-1252 text into the topmost empty line, or, with every line taken, into the
// bottom line after moving the others up (the top text is lost).
void PostMessage(World& world, std::string_view text);
// Step 27 of the in-flight frame, first half: one line closed up when the top line is empty.
void ScrollMessages(World& world);
// Step 27, second half: every line's position and count-down.
void UpdateTickerLines(World& world);
// In the frame's canvas pass: the texts of the lines still showing, in the pulsing colour.
void DrawTickerTexts(const World& world, Canvas& canvas);

}  // namespace qlm
