// What the menu screens share: the rows of the button sheet, the swing behind their pulsing
// colours and breathing pictures, canvas text, and the chosen ship's picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"
#include "core/world.h"
#include "display/draw.h"
#include "display/surface.h"

namespace qlm {

class Canvas;
class Display;

// The button sheet (ButtonsSurface); every button is 250 pixels wide.
inline constexpr TRect kMainMenuButtons = XYWH(0, 0, 250, 192);  // start, ranking, credits, quit
inline constexpr TRect kRankingButton = XYWH(0, 48, 250, 48);
inline constexpr TRect kMissionButtons = XYWH(0, 192, 250, 144);
inline constexpr TRect kBackButton = XYWH(0, 336, 250, 47);
inline constexpr TRect kHoverFrame = XYWH(0, 384, 250, 48);
inline constexpr TRect kSelectionFrame = XYWH(0, 432, 250, 48);
// Mission 1..3's button; the ranking's tabs too.
constexpr TRect MissionButton(int mission) { return XYWH(0, 192 + 48 * (mission - 1), 250, 48); }

// |(frame mod period) - period / 2|: down from period / 2 to 0 and back up again.
int Swing(int32_t frame_count, int period);
// w of the pulsing colours: 10, 9, ..., 0, 1, ..., 9, once every 20 frames.
inline int Pulse(int32_t frame_count) { return Swing(frame_count, 20); }

// An unclipped keyed copy to the back buffer: one that does not fit draws nothing.
void BlitKeyed(Display& display, int x, int y, const Surface& source, const TRect& rect);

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
