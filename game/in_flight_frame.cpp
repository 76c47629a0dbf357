#include "game/in_flight_frame.h"

#include "combat/aliens.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "combat/teleporters.h"
#include "core/flight.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "core/mission.h"
#include "platform/platform.h"

namespace qlm {
namespace {

// Step 28: every line, ring and text of the frame in one pass over the back buffer.
void CanvasPass(const World& world, Display& display) {
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  DrawLightning(world, canvas);
  // Turbo rings, then the brush made clear (cockpit).
  // Ticker texts (message ticker).
  // Icon label, shield percentage and radar rings (cockpit).
  // Confirmation box (in-game menu).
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
  FillSurface(display.BackBuffer, 0);  // 12
  // 13: DrawStarfield at ShipPoint (starfield).
  // 14: UpdatePickups, drawing and collecting the pick-ups.
  DrawShotTrails(world, display);  // 15
  UpdateBeamers(world, display);   // 16
  // 17: SpawnPickup, in a frame whose FrameCount is a multiple of 1000.
  UpdateSmokeTrail(world, display);       // 18
  UpdateAliens(world, services);          // 19
  DrawShotHeads(world, display);          // 20
  DrawShip(world, display);               // 21
  UpdateTeleport(world, services);        // 22
  UpdateCollisionSparks(world, display);  // 23
  HitAliens(world, services);             // 24

  // 25: DrawCockpit, its first stage: shield gauge, speedometer, radar, panel, readouts.
  // 26: StepConfirmBox, the confirmation box's animation.
  // 27: message ticker: ScrollMessages, slot positions and countdowns.
  CanvasPass(world, display);  // 28
  // 29: the confirmation buttons.
}

}  // namespace qlm
