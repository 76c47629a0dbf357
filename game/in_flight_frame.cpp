/*
 * Makes one frame of flight from a fixed series of updates and draws, and starts and stops the
 * engine sound at either end of a flight. The clock, the mission's end, the flying and the shots
 * are settled first; then the scene is painted from back to front, with more updates set between
 * the draws. An update can show only in the draws after it, so moving a step changes what the
 * frame displays as well as what it computes.
 */
#include "game/in_flight_frame.h"

#include "combat/aliens.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "combat/sprites.h"
#include "combat/teleporters.h"
#include "core/flight.h"
#include "core/mission.h"
#include "core/random.h"
#include "display/canvas.h"
#include "display/draw.h"
#include "frontend/in_game_menu.h"
#include "platform/platform.h"
#include "scenery/cockpit.h"
#include "scenery/engine_hum.h"
#include "scenery/pickups.h"
#include "scenery/starfield.h"
#include "scenery/ticker.h"
#include "sound/sound.h"

namespace qlm {
namespace {

// Step 1.
void ReadClock(World& world, Services& services) {
  // The clock is read once, ahead of the other steps, so whatever uses NowTicks later in the frame
  // sees the same moment.
  world.NowTicks = static_cast<int32_t>(services.platform.Ticks());
}

// Step 12.
void ClearBackBuffer(const World&, Display& display) { FillSurface(display.BackBuffer, 0); }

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

void InFlightFrame(Frame& frame) {
  frame.Update(ReadClock);        //  1
  frame.Update(CheckMissionEnd);  //  2
  frame.Update(DriveEngine);      //  3
  frame.Update(Fly);              //  4 to 9
  frame.Update(FireSalvo);        // 10
  frame.Update(MoveShots);        // 11

  // The scene, from back to front.
  frame.Draw(ClearBackBuffer);        // 12
  frame.Draw(DrawStarfieldAtShip);    // 13
  frame.Draw(DrawPickups);            // 14
  frame.Update(CollectPickups);
  frame.Draw(DrawShotTrails);         // 15
  frame.Update(UpdateBeamers);        // 16
  frame.Draw(DrawBeamers);
  // Comes after DrawPickups, so a pickup added here is first painted by that step in the next
  // frame.
  frame.Update(SpawnDuePickup);       // 17
  frame.Update(StepSmokeTrail);       // 18
  frame.Draw(DrawSmokeTrail);
  frame.Update(UpdateAliens);         // 19
  frame.Draw(DrawAliens);
  frame.Update(AgeExplosions);
  frame.Draw(DrawShotHeads);          // 20
  frame.Draw(DrawShip);               // 21
  frame.Draw(DrawTeleportFlash);      // 22
  frame.Update(UpdateTeleport);
  frame.Draw(DrawCollisionSparks);    // 23
  frame.Update(FadeCollisionFlash);
  // The scene is already painted, so what a hit does to aliens and shots appears there a frame
  // later, while the cockpit drawn next already reads the new state.
  frame.Update(HitAliens);            // 24

  // The cockpit and the overlays.
  frame.Draw(DrawCockpit);            // 25
  // These three updates precede the canvas pass, which draws the confirm box and the ticker texts
  // as they now stand. The box's buttons follow the pass so that they lie on top.
  frame.Update(StepConfirmBox);       // 26
  frame.Update(ScrollMessages);       // 27
  frame.Update(UpdateTickerLines);
  frame.Draw(CanvasPass);             // 28
  frame.Draw(DrawConfirmButtons);     // 29
}

void EnterFlight(World& world, Services& services, Display&, const ImageArchive&) {
  if (world.SfxOn) services.sound.EngineStream().Start();
}

void LeaveFlight(World& world, Services& services, Display&, const ImageArchive&) {
  // With effects off there is neither a wave nor a stop, and Random is not called.
  if (!world.SfxOn) return;
  services.sound.PlayWave(kFirstExplosionWave + Random(world, kExplosionWaves));
  services.sound.EngineStream().Stop();
}

}  // namespace qlm
