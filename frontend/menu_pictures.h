// What the menu screens share: the rows of the button sheet, keyed copies, their buttons'
// pictures, canvas text, and the chosen ship's picture.
#pragma once

#include <span>
#include <string_view>

#include "base/types.h"
#include "core/world.h"
#include "display/draw.h"
#include "display/surface.h"
#include "frontend/buttons.h"

namespace qlm {

class Canvas;
class Display;

// The button sheet (ButtonsSurface); every button is 250 pixels wide.
inline constexpr TRect kRankingButton = XYWH(0, 48, 250, 48);
inline constexpr TRect kBackButton = XYWH(0, 336, 250, 47);
inline constexpr TRect kHoverFrame = XYWH(0, 384, 250, 48);
inline constexpr TRect kSelectionFrame = XYWH(0, 432, 250, 48);
// Item n (1 to 4) of the main menu: start, ranking, credits, quit.
constexpr TRect MainMenuButton(int n) { return XYWH(0, 48 * (n - 1), 250, 48); }
// Mission 1..3's button; the ranking's tabs too.
constexpr TRect MissionButton(int mission) { return XYWH(0, 192 + 48 * (mission - 1), 250, 48); }

// An unclipped keyed copy to the back buffer: one that does not fit draws nothing.
void BlitKeyed(Display& display, int x, int y, const Surface& source, const TRect& rect);
// Every button's own picture from the sheet, in order.
void DrawButtons(Display& display, const Surface& sheet, std::span<const Button> buttons);
// A frame of the button sheet (the hover or the selection frame) over the button.
void FrameButton(Display& display, const Button& button, const TRect& frame);
// The hover frame over row `item` of a column of buttons one frame high each, from the
// first on: a number past the column lands below it, or off the screen, which shows nothing.
void FrameColumnRow(Display& display, std::span<const Button> column, int item);
// The two bands of the title picture at the top of the title and the mission choice.
void DrawTitleBands(Display& display);

// Where a text of the screens stands: its cell's top-left corner, its size in points, and
// the column its room ends at, the screen's edge or the next text's place.
struct TextPlace {
  int x;
  int y;
  int size;
  int right;
};

// Bold text in the colour at its place, set smaller when it would run past its room.
void WriteText(Canvas& canvas, const TextPlace& place, Rgb colour, std::string_view cp1252);

// The chosen ship type's presentation picture, stretched keyed into the rectangle.
void DrawShipPicture(const World& world, Display& display, const TRect& where);

}  // namespace qlm
