/*
 * Draws the pieces that menu screens share. The button, frame and band helpers all copy through
 * BlitKeyed onto the back buffer, so later calls paint over earlier ones and a frame has to follow
 * its button.
 */
#include "frontend/menu_pictures.h"

#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"

namespace qlm {

void BlitKeyed(Display& display, int x, int y, const Surface& source, const TRect& rect) {
  BlitFast(display.BackBuffer, x, y, source, rect, Copy::kKeyed);
}

void DrawButtons(Display& display, const Surface& sheet, std::span<const Button> buttons) {
  for (const Button& button : buttons)
    BlitKeyed(display, button.at.x, button.at.y, sheet, button.source);
}

void FrameButton(Display& display, const Button& button, const TRect& frame) {
  BlitKeyed(display, button.at.x, button.at.y, display.ButtonsSurface, frame);
}

void FrameColumnRow(Display& display, std::span<const Button> column, int item) {
  // Rows are as high as the hover frame, 48 pixels: in a column starting at y = 180, item 3 is
  // framed at 180 + 48 * 2 = 276.
  constexpr int kRow = kHoverFrame.Bottom - kHoverFrame.Top;
  // The column must not be empty, since front() needs an element.
  const TPoint first = column.front().at;
  BlitKeyed(display, first.x, first.y + kRow * (item - 1), display.ButtonsSurface, kHoverFrame);
}

void DrawTitleBands(Display& display) {
  BlitKeyed(display, 80, 0, display.MenuSurface, XYWH(0, 700, 480, 70));
  BlitKeyed(display, 130, 70, display.MenuSurface, XYWH(50, 770, 380, 100));
}

void WriteText(Canvas& canvas, const TextPlace& place, Rgb colour, std::string_view cp1252) {
  canvas.SetFontBold(true);
  canvas.SetFontSize(place.size);
  canvas.SetFontColour(colour);
  canvas.SetBrushSolid(false);  // no background box behind the letters
  canvas.TextOutWithin(place.x, place.y, place.right, cp1252);
}

void DrawShipPicture(const World& world, Display& display, const TRect& where) {
  constexpr int kPicture = 160;
  // Pictures are stacked in 160-pixel squares, so row 2 starts at y = 320.
  DrawStretched(display.BackBuffer, where, display.ShipgrSurface,
                XYWH(0, kPicture * CurrentShipRow(world), kPicture, kPicture));
}

}  // namespace qlm
