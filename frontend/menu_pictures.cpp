#include "frontend/menu_pictures.h"

#include <cstdlib>

#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"

namespace qlm {

int Swing(int32_t frame_count, int period) {
  // As unsigned, so the phase runs on smoothly when the frame counter wraps to negative.
  const auto phase = static_cast<int>(static_cast<uint32_t>(frame_count) % uint32_t(period));
  return std::abs(phase - period / 2);
}

void BlitKeyed(Display& display, int x, int y, const Surface& source, const TRect& rect) {
  BlitFast(display.BackBuffer, x, y, source, rect, Copy::kKeyed);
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
  DrawStretched(display.BackBuffer, where, display.ShipgrSurface,
                XYWH(0, kPicture * CurrentShipRow(world), kPicture, kPicture));
}

}  // namespace qlm
