/*
 * Draws the main menu and carries out the item that was clicked.
 */
#include "frontend/title.h"

#include "display/display.h"
#include "frontend/launch.h"
#include "sound/sound.h"

namespace qlm {

void DrawTitleScreen(const World& world, Display& display) {
  DrawTitleBands(display);
  DrawButtons(display, display.ButtonsSurface, kTitleButtons);
  if (world.HoverItem > 0) FrameColumnRow(display, kTitleButtons, world.HoverItem);
}

ClickResult ClickTitle(World& world, Services& services, Display&) {
  if (!ClickedAButton(world, services)) return ClickResult::kNone;
  switch (world.HoverItem) {
    case 1:
      StartMission(world, services);
      SetScreen(world, services, kMissionChoice);
      break;
    case 2: SetScreen(world, services, kRanking); break;
    case 3: SetScreen(world, services, kCredits); break;
    case 4:
      // Closing takes two stages: the music stops here, while kCloseGame only asks for the end.
      // Game::MouseDown acts on it after the click is handled, and Game::Close then saves the
      // settings before it quits.
      if (world.MusicOn) services.sound.MusicStream().Stop();
      return ClickResult::kCloseGame;
    default: break;
  }
  return ClickResult::kNone;
}

}  // namespace qlm
