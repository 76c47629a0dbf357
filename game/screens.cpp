/*
 * Drives the game's screens from constant ScreenEntry tables of function pointers, which EntryOf
 * picks by world.GameState. Mouse, click, Escape and pad calls look the entry up when they are
 * made, so they act on the screen of that moment. ScreenTable::SetScreen changes GameState between
 * the old entry's leave and the new one's enter. Pad input is noted in the world first, and
 * FollowPad then brings the flight keys in line, told by PadFlies whether the pad flies.
 */
#include "game/screens.h"

#include <algorithm>

#include "core/pad.h"
#include "frontend/credits.h"
#include "frontend/in_flight_mouse.h"
#include "frontend/intro.h"
#include "frontend/mission_choice.h"
#include "frontend/ranking.h"
#include "frontend/results.h"
#include "frontend/ship_choice.h"
#include "frontend/title.h"
#include "game/in_flight_frame.h"
#include "scenery/starfield.h"

namespace qlm {
namespace {

uint8_t ButtonUnderMouse(const World&, std::span<const Button> buttons, TPoint mouse) {
  return ButtonAt(buttons, mouse);
}

// Escape from a menu: "click", as its back button would, and the screen before.
template <Screen kBefore>
void BackTo(World& world, Services& services) {
  PlayClick(world, services);
  SetScreen(world, services, kBefore);
}

// In flight the pad flies, but for while the box asks: then it points at the box's buttons.
bool FliesUnlessAsked(const World& world) { return !world.ConfirmBox.Visible; }

void IntroFrame(Frame& frame) {
  frame.Update(PlayIntroSound);
  frame.Update(StepIntro);
  frame.Draw(DrawIntro);
}

// Every menu screen draws on the drifting stars.
template <auto Draw>
void MenuFrame(Frame& frame) {
  // The background goes before Draw, or it would cover what the screen drew.
  frame.Update(AdvanceDrift);
  frame.Draw(DrawDriftingBackground);
  frame.Draw(Draw);
}

// Its own function because MenuFrame has no place for a second update.
void CreditsFrame(Frame& frame) {
  frame.Update(AdvanceDrift);
  frame.Update(MoveCreditSprites);
  frame.Draw(DrawDriftingBackground);
  frame.Draw(DrawCredits);
}

// Members not named here stay null or empty: with no item_at and no click, the intro leaves
// HoverItem alone and a click gives kNone.
constexpr ScreenEntry kIntroScreen{
    .frame = IntroFrame, .leave = LeaveIntro, .escape = SkipIntro, .pad_start = SkipIntro};
constexpr ScreenEntry kTitleScreen{.frame = MenuFrame<DrawTitleScreen>,
                                   .buttons = kTitleButtons,
                                   .item_at = ButtonUnderMouse,
                                   .click = ClickTitle};
constexpr ScreenEntry kMissionChoiceScreen{.frame = MenuFrame<DrawMissionChoice>,
                                           .buttons = kMissionChoiceButtons,
                                           .item_at = ButtonUnderMouse,
                                           .click = ClickMissionChoice,
                                           .escape = BackTo<kTitle>};
constexpr ScreenEntry kShipChoiceScreen{.frame = MenuFrame<DrawShipChoice>,
                                        .buttons = kShipChoiceButtons,
                                        .item_at = ButtonUnderMouse,
                                        .click = ClickShipChoice,
                                        .escape = BackTo<kMissionChoice>};
// Has no `buttons`, so StripIconAt is handed an empty span and has to find the icons by itself.
constexpr ScreenEntry kInFlightScreen{.frame = InFlightFrame,
                                      .item_at = StripIconAt,
                                      .point = PointInFlight,
                                      .click = ClickInFlight,
                                      .enter = EnterFlight,
                                      .leave = LeaveFlight,
                                      .escape = AskReturnToMenu,
                                      .pad_start = AskReturnToMenu,
                                      .pad_flies = FliesUnlessAsked};
constexpr ScreenEntry kResultsScreen{.frame = MenuFrame<DrawResults>,
                                     .buttons = kResultsButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickResults};
constexpr ScreenEntry kRankingScreen{.frame = MenuFrame<DrawRanking>,
                                     .buttons = kRankingButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickRanking,
                                     .escape = BackTo<kTitle>};
constexpr ScreenEntry kCreditsScreen{.frame = CreditsFrame,
                                     .buttons = kCreditsButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickCredits,
                                     .escape = BackTo<kTitle>};
// A number that is no screen: it draws nothing, takes no clicks, and no button is under
// the mouse.
constexpr ScreenEntry kNoScreen{.item_at = ButtonUnderMouse};

// Asked anew for each use and not stored, since the box can open or the screen change in between.
// A screen without pad_flies counts as not flying.
bool PadFlies(const World& world) {
  const auto flies = EntryOf(world.GameState).pad_flies;
  return flies && flies(world);
}

}  // namespace

const ScreenEntry& EntryOf(Screen screen) {
  // Without a default, a compiler can warn of a Screen that has no case. Other numbers go on to
  // kNoScreen, so callers get a valid entry and need no check.
  switch (screen) {
    case kIntro: return kIntroScreen;
    case kTitle: return kTitleScreen;
    case kMissionChoice: return kMissionChoiceScreen;
    case kShipChoice: return kShipChoiceScreen;
    case kInFlight: return kInFlightScreen;
    case kResults: return kResultsScreen;
    case kRanking: return kRankingScreen;
    case kCredits: return kCreditsScreen;
  }
  return kNoScreen;
}

void ScreenTable::SetScreen(World& world, Services& services, Screen to) {
  // leave runs while GameState still names the old screen, and enter once it names the new one.
  // Setting the screen already shown runs both too.
  if (const auto leave = EntryOf(world.GameState).leave)
    leave(world, services, display_, pictures_);
  world.GameState = to;
  if (const auto enter = EntryOf(to).enter) enter(world, services, display_, pictures_);
}

void PointAt(World& world, Services& services, TPoint mouse) {
  // Stored first, because TakeHoverItemAnew reads it from the world.
  world.MousePos = mouse;
  const uint8_t before = world.HoverItem;
  const ScreenEntry& screen = EntryOf(world.GameState);
  if (screen.point) screen.point(world, services, mouse);
  // Looks the entry up again, so it is right even if `point` changed the screen.
  TakeHoverItemAnew(world);
  // Moving from button 2 to 3, or from none to 2, plays; staying on 2 or leaving to none (0) does
  // not.
  if (world.HoverItem != 0 && world.HoverItem != before) PlaySelect(world, services);
}

void TakeHoverItemAnew(World& world) {
  const ScreenEntry& screen = EntryOf(world.GameState);
  if (screen.item_at) world.HoverItem = screen.item_at(world, screen.buttons, world.MousePos);
}

ClickResult Click(World& world, Services& services, Display& display) {
  const auto click = EntryOf(world.GameState).click;
  return click ? click(world, services, display) : ClickResult::kNone;
}

void Escape(World& world, Services& services) {
  if (const auto escape = EntryOf(world.GameState).escape) escape(world, services);
}

ClickResult PressPadButton(World& world, Services& services, Display& display, PadButton button) {
  NotePadButton(world, button, true);
  ClickResult result = ClickResult::kNone;
  if (button == PadButton::kSouth) {
    if (PadFlies(world)) {
      FireFromPad(world);
    } else {
      result = Click(world, services, display);
    }
  } else if (button == PadButton::kStart) {
    if (const auto start = EntryOf(world.GameState).pad_start) start(world, services);
  }
  // PadFlies is asked again, not reused from above: the click or Start may have changed the screen
  // or opened the box.
  FollowPad(world, PadFlies(world));
  return result;
}

void ReleasePadButton(World& world, PadButton button) {
  NotePadButton(world, button, false);
  FollowPad(world, PadFlies(world));
}

void MovePadStick(World& world, int x, int y) {
  NotePadStick(world, x, y);
  FollowPad(world, PadFlies(world));
}

void StepPad(World& world, Services& services) {
  const bool flies = PadFlies(world);
  FollowPad(world, flies);
  const TPoint step = PadCursorStep(world.Pad);
  // A pad at rest stops here, so it does not run the screen's `point` on each frame.
  if (flies || (step.x == 0 && step.y == 0)) return;
  // Goes through PointAt so that the pad's cursor hovers and sounds as the mouse does. The clamp
  // keeps it on the screen: from x = 3, a step of -5 gives 0, not -2.
  PointAt(world, services,
          {std::clamp(world.MousePos.x + step.x, 0, kScreenWidth - 1),
           std::clamp(world.MousePos.y + step.y, 0, kScreenHeight - 1)});
}

}  // namespace qlm
