// The buttons of the screens: where each one's picture lies and where it takes the mouse,
// which one lies under the mouse, and their sounds.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"
#include "core/services.h"
#include "core/world.h"

namespace qlm {

// A button of a screen: its number (what HoverItem holds while the mouse is on it), its
// picture (`source` in its sheet, drawn with its top-left corner at `at`; empty for a button
// that has none of its own) and the area that takes the mouse, which is not always the
// picture's.
struct Button {
  uint8_t item;
  TPoint at;
  TRect source;
  TRect hit;
};

// The number of the button whose area holds the point, 0 for none; where two areas overlap,
// the later one wins.
uint8_t ButtonAt(std::span<const Button> buttons, TPoint point);
// The button of that number, or none.
const Button* FindButton(std::span<const Button> buttons, uint8_t item);

// What a click leaves for the form to do.
enum class ClickResult { kNone, kCloseGame };

// "select" when the mouse comes onto a button, "click" when one is clicked; both only while
// the sound effects are on.
void PlaySelect(const World& world, Services& services);
void PlayClick(const World& world, Services& services);
// A click on a screen whose buttons all click: "click" when the mouse is on one, and whether
// it was.
bool ClickedAButton(const World& world, Services& services);

}  // namespace qlm
