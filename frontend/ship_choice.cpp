#include "frontend/ship_choice.h"

#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"
#include "frontend/launch.h"
#include "frontend/name_entry.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

// The texts: the ship's name ends before the hangar bay of its picture, the player's name
// within the name row (where the name box lies over it).
constexpr int kHangarLeft = 322;
constexpr int kNameRowRight = 510;

// A rating 0..100 as a bar 101..176 pixels long, one atlas row of bars per rating.
void DrawRatingBar(Display& display, int32_t rating, int row, int y) {
  const int32_t width = rating * 75 / 100 + 101;
  BlitKeyed(display, 127, y, display.MenuSurface, XYWH(0, 600 + 15 * row, width, 15));
}

}  // namespace

void DrawShipChoice(const World& world, Display& display) {
  const TShip& ship = CurrentShip(world);
  BlitKeyed(display, 120, 90, display.MenuSurface, XYWH(0, 0, 400, 300));
  if (const Button* lit = FindButton(kShipChoiceButtons, world.HoverItem))
    BlitKeyed(display, lit->at.x, lit->at.y, display.MenuSurface, lit->source);
  DrawRatingBar(display, ship.SpeedRating, 0, 280);
  DrawRatingBar(display, ship.ShieldRating, 1, 295);
  DrawRatingBar(display, ship.FireRating, 2, 310);
  // Breathing: 184 x 136 at d = 0, 136 x 184 at d = 24.
  const int d = Pulse(world.FrameCount, 12) * 4;
  DrawShipPicture(world, display, {328 + d, 172 - d, 512 - d, 308 + d});

  constexpr Rgb kNameColour{102, 102, 255};
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  WriteText(canvas, {130, 170, 24, kHangarLeft}, kNameColour, ship.Name.view());
  WriteText(canvas, {130, 100, 24, kNameRowRight}, kNameColour, world.PlayerName.view());
  ReleaseCanvas(canvas);
}

ClickResult ClickShipChoice(World& world, Services& services, Display& display) {
  if (!ClickedAButton(world, services)) return ClickResult::kNone;
  switch (world.HoverItem) {
    case 1: OpenNameBox(world, services, display); break;
    case 3: world.ShipIndex = static_cast<int8_t>(world.ShipIndex <= 0 ? 5 : world.ShipIndex - 1); break;
    case 4: world.ShipIndex = static_cast<int8_t>(world.ShipIndex >= 5 ? 0 : world.ShipIndex + 1); break;
    case 5: LaunchMission(world, services); break;
    default: break;  // 2, the rating bars, only clicks
  }
  return ClickResult::kNone;
}

}  // namespace qlm
