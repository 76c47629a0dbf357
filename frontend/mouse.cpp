/*
 * Keeps HoverItem in step with the mouse and carries out clicks on it. Moves store the position
 * and look up the item; a click looks at no coordinates, but picks a handler by GameState and acts
 * on the HoverItem already stored. That number means something different on each screen, so it has
 * to be taken anew when the screen changes.
 */
#include "frontend/mouse.h"

#include "frontend/buttons.h"
#include "frontend/in_flight_mouse.h"
#include "frontend/launch.h"
#include "frontend/name_entry.h"
#include "sound/sound.h"

namespace qlm {
namespace {

// A click on a screen that reacts to any button number plays "click" when there is one.
bool ClickedAButton(const World& world, Services& services) {
  if (world.HoverItem == 0) return false;
  PlayClick(world, services);
  return true;
}

ClickResult ClickTitle(World& world, Services& services) {
  if (!ClickedAButton(world, services)) return ClickResult::kNone;
  switch (world.HoverItem) {
    case 1: PrepareNewMission(world, services); break;
    case 2: world.GameState = kRanking; break;
    case 3: world.GameState = kCredits; break;
    case 4:
      // Nothing is closed here: the music stops, and the result leaves the closing to the caller.
      if (world.MusicOn) services.sound.MusicStream().Stop();
      return ClickResult::kCloseGame;
    default: break;
  }
  return ClickResult::kNone;
}

void ClickMissionChoice(World& world, Services& services) {
  if (!ClickedAButton(world, services)) return;
  world.MissionMode = world.HoverItem;
  world.GameState = kShipChoice;
}

void ClickShipChoice(World& world, Services& services) {
  if (!ClickedAButton(world, services)) return;
  switch (world.HoverItem) {
    case 1: OpenNameBox(world, services); break;
    // Ship numbers run in a ring from 0 to 5: back from 0 gives 5, and next from 5 gives 0. The <=
    // and >= also bring an index outside the range back into it.
    case 3: world.ShipIndex = static_cast<int8_t>(world.ShipIndex <= 0 ? 5 : world.ShipIndex - 1); break;
    case 4: world.ShipIndex = static_cast<int8_t>(world.ShipIndex >= 5 ? 0 : world.ShipIndex + 1); break;
    case 5: LaunchMission(world, services); break;
    default: break;  // 2, the rating bars, only clicks
  }
}

void ClickRanking(World& world, Services& services) {
  // Items 1 to 3 pick a table and 4 leads back to the title; other numbers return before the click
  // sound.
  if (world.HoverItem < 1 || world.HoverItem > 4) return;
  PlayClick(world, services);
  if (world.HoverItem == 4) {
    world.GameState = kTitle;
  } else {
    world.MissionMode = world.HoverItem;  // the table shown
  }
}

void ClickResults(World& world, Services& services) {
  if (!ClickedAButton(world, services)) return;
  if (world.HoverItem == 1) world.GameState = kTitle;
  if (world.HoverItem == 2) world.GameState = kRanking;
}

void ClickCredits(World& world, Services& services) {
  if (world.HoverItem != 1) return;
  PlayClick(world, services);
  world.GameState = kTitle;
}

}  // namespace

void TakeHoverItemAnew(World& world) {
  const auto [x, y] = world.MousePos;
  if (world.GameState == kInFlight) {
    // With the strip closed there is nothing to point at in flight, so the item is 0.
    world.HoverItem = world.StripOpen ? IconAt(x, y) : 0;
  } else if (world.GameState != kIntro) {
    world.HoverItem = ButtonAt(world.GameState, x, y);
  }
}

void HandleMouseMove(World& world, Services& services, int x, int y) {
  // Stored on the intro too, where HoverItem stays untouched, so that TakeHoverItemAnew has a
  // current position for the next screen.
  world.MousePos = {x, y};
  const uint8_t old_item = world.HoverItem;
  if (world.GameState == kInFlight) {
    InFlightMouseMove(world, services, x, y);
  } else if (world.GameState != kIntro) {
    world.HoverItem = ButtonAt(world.GameState, x, y);
  }
  // Sounds only on entering an item: going from 1 to 2 plays, while moving within 2 or off it to 0
  // is silent.
  if (world.HoverItem != 0 && world.HoverItem != old_item) PlaySelect(world, services);
}

ClickResult HandleMouseDown(World& world, Services& services) {
  switch (world.GameState) {
    // The title and flight handlers pass on their own result, which can ask to close the game; the
    // other screens end in kNone below.
    case kTitle: return ClickTitle(world, services);
    case kInFlight: return InFlightMouseDown(world, services);
    case kShipChoice: ClickShipChoice(world, services); break;
    case kMissionChoice: ClickMissionChoice(world, services); break;
    case kRanking: ClickRanking(world, services); break;
    case kResults: ClickResults(world, services); break;
    case kCredits: ClickCredits(world, services); break;
    default: break;  // the intro takes no clicks
  }
  return ClickResult::kNone;
}

}  // namespace qlm
