#include "game/startup.h"

#include "combat/teleporters.h"
#include "core/random.h"
#include "frontend/intro.h"
#include "scenery/starfield.h"
#include "sound/sound.h"

namespace qlm {

void StartupInit(World& world, Services& services) {
  Randomize(world, services.platform);
  world.MissionMode = 1;
  SetScreen(world, services, kIntro);
  world.Pickups.clear();
  // The switches stay as "config.ini" holds them, the player's choice: a stream that does not
  // come up is silent for this run, and what is saved is still that choice.
  services.sound.SetUpStreams();
  PlaceBeamers(world);
  SetEmblemPoints(world);
  world.ConfirmBox = {};  // closed, to grow from nothing
  world.FrameCount = 0;
  StartDrift(world);
  // The form is always at (0, 0): the window is the whole screen.
  GenerateStars(world);
}

}  // namespace qlm
