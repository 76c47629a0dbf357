/*
 * Draws the mission menu and turns a click on it into a mission number and a move to the ship
 * choice. Both halves work from HoverItem.
 */
#include "frontend/mission_choice.h"

#include <array>
#include <string_view>

#include "display/canvas.h"
#include "display/display.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

constexpr std::array<std::string_view, 3> kMissionDescriptions = {
    "earn as much points as possible in 3 minutes!",
    "\"All You Can Kill!\" - play until you die!",
    "exterminate 30 aliens - your time will be recorded!",
};

}  // namespace

void DrawMissionChoice(const World& world, Display& display) {
  DrawTitleBands(display);
  DrawButtons(display, display.ButtonsSurface, kMissionChoiceButtons);
  if (world.HoverItem > 0) FrameColumnRow(display, kMissionChoiceButtons, world.HoverItem);
  // Item n describes entry n - 1; the range check keeps 0 and numbers above 3 from indexing
  // outside the table.
  if (world.HoverItem >= 1 && world.HoverItem <= 3) {
    const int w = ColourPulse(world.FrameCount);
    Canvas& canvas = SurfaceCanvas(display.BackBuffer);
    // Green fades as blue rises: w = 10 gives (0, 105, 150). Both bytes hold without wrapping for
    // w from 0 to 17.
    WriteText(canvas, {100, 400, 14, kScreenWidth}, {0, uint8_t(255 - 15 * w), uint8_t(15 * w)},
              kMissionDescriptions[world.HoverItem - 1]);
    ReleaseCanvas(canvas);
  }
}

ClickResult ClickMissionChoice(World& world, Services& services, Display&) {
  if (!ClickedAButton(world, services)) return ClickResult::kNone;
  world.MissionMode = world.HoverItem;
  SetScreen(world, services, kShipChoice);
  return ClickResult::kNone;
}

}  // namespace qlm
