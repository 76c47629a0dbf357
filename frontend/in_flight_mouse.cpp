#include "frontend/in_flight_mouse.h"

#include "core/mission.h"
#include "frontend/buttons.h"
#include "frontend/in_game_menu.h"
#include "platform/platform.h"
#include "scenery/ticker.h"
#include "sound/sound.h"

namespace qlm {
namespace {

void SwitchSoundEffects(World& world, Services& services) {
  world.SfxOn = !world.SfxOn;
  SoundStream& engine = services.sound.EngineStream();
  if (world.SfxOn) {
    engine.Start();
    PostMessage(world, "SFX enabled");
  } else {
    engine.Stop();
    PostMessage(world, "SFX disabled");
  }
}

void SwitchMusic(World& world, Services& services) {
  world.MusicOn = !world.MusicOn;
  SoundStream& music = services.sound.MusicStream();
  if (world.MusicOn) {
    music.Start();
    PostMessage(world, "music enabled");
  } else {
    music.Stop();
    PostMessage(world, "music disabled");
  }
}

ClickResult AnswerYes(World& world, Services& services) {
  if (world.ConfirmBox.Action == kReturnToMenu) {
    EndMission(world, services, world.MissionMode == 2);  // only mission 2 counts a surrender
  } else if (world.ConfirmBox.Action == kQuitGame) {
    if (world.SfxOn) services.sound.EngineStream().Stop();
    if (world.MusicOn) services.sound.MusicStream().Stop();
    return ClickResult::kCloseGame;  // nothing is recorded on quitting
  }
  return ClickResult::kNone;
}

}  // namespace

void InFlightMouseMove(World& world, Services& services, int x, int y) {
  world.MouseMoveTicks = static_cast<int32_t>(services.platform.Ticks());
  world.StripOpen = y < kIconSize;
  world.HoverItem = world.StripOpen && x < 4 * kIconSize
                        ? static_cast<uint8_t>(x / kIconSize + kSoundIcon)
                        : 0;
}

ClickResult InFlightMouseDown(World& world, Services& services) {
  TMessagerect& box = world.ConfirmBox;
  if (world.HoverItem > 0) {
    PlayClick(world, services);
    box.Visible = 0;
  }
  switch (world.HoverItem) {
    case kSoundIcon: SwitchSoundEffects(world, services); break;
    case kMusicIcon: SwitchMusic(world, services); break;
    case kSurrenderIcon: OpenConfirmBox(world, kReturnToMenu); break;
    case kTerminateIcon: OpenConfirmBox(world, kQuitGame); break;
    default: break;
  }
  // The buttons answer while the box still grows, before they are drawn.
  if (box.Visible && InsideWithEdges(world.ConfirmNoRect, world.MousePos)) {
    box.Visible = 0;
    PlayClick(world, services);
  }
  if (box.Visible && InsideWithEdges(world.ConfirmYesRect, world.MousePos)) {
    PlayClick(world, services);
    box.Visible = 0;
    return AnswerYes(world, services);
  }
  return ClickResult::kNone;
}

}  // namespace qlm
