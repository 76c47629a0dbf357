#include "game/in_flight_frame.h"

#include "combat/aliens.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "combat/teleporters.h"
#include "core/flight.h"
#include "core/mission.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "frontend/in_game_menu.h"
#include "platform/platform.h"
#include "scenery/cockpit.h"
#include "scenery/pickups.h"
#include "scenery/starfield.h"
#include "scenery/ticker.h"

namespace qlm {
namespace {

// Step 28: every line, ring and text of the frame in one pass over the back buffer.
void CanvasPass(const World& world, Display& display) {
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  DrawLightning(world, canvas);
  DrawTurboRings(world, canvas);  // and the brush made clear
  DrawTickerTexts(world, canvas);
  DrawCockpitTexts(world, canvas);  // icon label, shield percentage, radar rings
  DrawConfirmBox(world, canvas);
  canvas.SetPenWidth(1);
  canvas.SetPenColour({50, 50, 50});
  ReleaseCanvas(canvas);
}

}  // namespace

void InFlightFrame(World& world, Services& services) {
  Display& display = services.display;

  world.NowTicks = static_cast<int32_t>(services.platform.Ticks());  // 1
  CheckMissionEnd(world, services);                                  // 2
  FlightStep(world, services);                                       // 3 to 10
  MoveShots(world);                                                  // 11

  // The scene, from back to front.
  FillSurface(display.BackBuffer, 0);                     // 12
  DrawStarfield(world, display, world.ShipPoint);         // 13
  UpdatePickups(world, display, world.ShipPoint);         // 14
  DrawShotTrails(world, display);                         // 15
  UpdateBeamers(world, display);                          // 16
  if (world.FrameCount % 1000 == 0) SpawnPickup(world);  // 17
  UpdateSmokeTrail(world, display);                       // 18
  UpdateAliens(world, services);                          // 19
  DrawShotHeads(world, display);                          // 20
  DrawShip(world, display);                               // 21
  UpdateTeleport(world, services);                        // 22
  UpdateCollisionSparks(world, display);                  // 23
  HitAliens(world, services);                             // 24

  // The cockpit and the overlays.
  DrawCockpit(world, display);         // 25
  StepConfirmBox(world);               // 26
  ScrollMessages(world);               // 27
  UpdateTickerLines(world);
  CanvasPass(world, display);          // 28
  DrawConfirmButtons(world, display);  // 29
}

}  // namespace qlm
