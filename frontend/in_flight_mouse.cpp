/*
 * Turns the mouse in flight into changes of World. PointInFlight sets StripOpen, StripIconAt gives
 * an icon's number only while that is set, and ClickInFlight acts on HoverItem before it tests the
 * confirmation box. Only a yes to quitting returns kCloseGame.
 */
#include "frontend/in_flight_mouse.h"

#include <string_view>

#include "core/hiscores.h"
#include "core/mission.h"
#include "frontend/in_game_menu.h"
#include "platform/platform.h"
#include "scenery/ticker.h"
#include "sound/sound.h"

namespace qlm {
namespace {

// A sound switch flipped: its stream follows, and the ticker says which way it went.
void FlipSwitch(World& world, uint8_t& on, SoundStream& stream, std::string_view enabled,
                std::string_view disabled) {
  on = !on;
  if (on) {
    stream.Start();
  } else {
    stream.Stop();
  }
  PostMessage(world, on ? enabled : disabled);
}

ClickResult AnswerYes(World& world, Services& services) {
  if (world.ConfirmBox.Action == kReturnToMenu) {
    // Only mission 2 counts a surrender.
    if (EndMission(world, services, world.MissionMode == 2)) SaveHiscores(world, services.platform);
  } else if (world.ConfirmBox.Action == kQuitGame) {
    // A stream whose switch is off is left alone, as FlipSwitch stops it when the switch goes off.
    if (world.SfxOn) services.sound.EngineStream().Stop();
    if (world.MusicOn) services.sound.MusicStream().Stop();
    return ClickResult::kCloseGame;  // nothing is recorded on quitting
  }
  return ClickResult::kNone;
}

}  // namespace

uint8_t IconAt(int x, int y) {
  // x = 130 gives 130 / 64 = 2, the icon two after kSoundIcon; x = 256 is already past the strip.
  // Only the upper bounds are tested here.
  return y < kIconSize && x < 4 * kIconSize ? static_cast<uint8_t>(x / kIconSize + kSoundIcon) : 0;
}

void PointInFlight(World& world, Services& services, TPoint mouse) {
  world.MouseMoveTicks = static_cast<int32_t>(services.platform.Ticks());
  world.StripOpen = mouse.y < kIconSize;
}

uint8_t StripIconAt(const World& world, std::span<const Button>, TPoint mouse) {
  return world.StripOpen ? IconAt(mouse.x, mouse.y) : 0;
}

ClickResult ClickInFlight(World& world, Services& services, Display&) {
  TConfirmBox& box = world.ConfirmBox;
  if (world.HoverItem > 0) {
    PlayClick(world, services);
    // A click on an icon closes an open box first; surrender and terminate then open it again from
    // their own icon, while the sound and music switches leave it closed.
    box.Visible = 0;
  }
  switch (world.HoverItem) {
    case kSoundIcon:
      FlipSwitch(world, world.SfxOn, services.sound.EngineStream(), "SFX enabled",
                 "SFX disabled");
      break;
    case kMusicIcon:
      FlipSwitch(world, world.MusicOn, services.sound.MusicStream(), "music enabled",
                 "music disabled");
      break;
    case kSurrenderIcon: OpenConfirmBox(world, kReturnToMenu); break;
    case kTerminateIcon: OpenConfirmBox(world, kQuitGame); break;
    default: break;
  }
  // The buttons answer while the box still grows, before they are drawn.
  if (box.Visible && InsideWithEdges(ConfirmNoRect, world.MousePos)) {
    // Cleared before the yes test below, so one click cannot answer both.
    box.Visible = 0;
    PlayClick(world, services);
  }
  if (box.Visible && InsideWithEdges(ConfirmYesRect, world.MousePos)) {
    PlayClick(world, services);
    box.Visible = 0;
    return AnswerYes(world, services);
  }
  return ClickResult::kNone;
}

void AskReturnToMenu(World& world, Services& services) {
  PlayClick(world, services);
  // The box's Action is not looked at, so an open quit question closes too, and it takes a second
  // call to ask about the menu.
  if (world.ConfirmBox.Visible) {
    world.ConfirmBox.Visible = 0;
  } else {
    OpenConfirmBox(world, kReturnToMenu);
  }
}

}  // namespace qlm
