#include "game/screens.h"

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

void IntroFrame(Frame& frame) {
  frame.Update(PlayIntroSound);
  frame.Update(StepIntro);
  frame.Draw(DrawIntro);
}

// Every menu screen draws on the drifting stars.
template <auto Draw>
void MenuFrame(Frame& frame) {
  frame.Update(AdvanceDrift);
  frame.Draw(DrawDriftingBackground);
  frame.Draw(Draw);
}

void CreditsFrame(Frame& frame) {
  frame.Update(AdvanceDrift);
  frame.Update(MoveCreditSprites);
  frame.Draw(DrawDriftingBackground);
  frame.Draw(DrawCredits);
}

constexpr ScreenEntry kIntroScreen{.frame = IntroFrame, .leave = LeaveIntro};
constexpr ScreenEntry kTitleScreen{.frame = MenuFrame<DrawTitleScreen>,
                                   .buttons = kTitleButtons,
                                   .item_at = ButtonUnderMouse,
                                   .click = ClickTitle};
constexpr ScreenEntry kMissionChoiceScreen{.frame = MenuFrame<DrawMissionChoice>,
                                           .buttons = kMissionChoiceButtons,
                                           .item_at = ButtonUnderMouse,
                                           .click = ClickMissionChoice};
constexpr ScreenEntry kShipChoiceScreen{.frame = MenuFrame<DrawShipChoice>,
                                        .buttons = kShipChoiceButtons,
                                        .item_at = ButtonUnderMouse,
                                        .click = ClickShipChoice};
constexpr ScreenEntry kInFlightScreen{.frame = InFlightFrame,
                                      .item_at = StripIconAt,
                                      .point = PointInFlight,
                                      .click = ClickInFlight,
                                      .enter = EnterFlight,
                                      .leave = LeaveFlight};
constexpr ScreenEntry kResultsScreen{.frame = MenuFrame<DrawResults>,
                                     .buttons = kResultsButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickResults};
constexpr ScreenEntry kRankingScreen{.frame = MenuFrame<DrawRanking>,
                                     .buttons = kRankingButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickRanking};
constexpr ScreenEntry kCreditsScreen{.frame = CreditsFrame,
                                     .buttons = kCreditsButtons,
                                     .item_at = ButtonUnderMouse,
                                     .click = ClickCredits};
// A number that is no screen: it draws nothing, takes no clicks, and no button is under
// the mouse.
constexpr ScreenEntry kNoScreen{.item_at = ButtonUnderMouse};

}  // namespace

const ScreenEntry& EntryOf(Screen screen) {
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
  if (const auto leave = EntryOf(world.GameState).leave)
    leave(world, services, display_, pictures_);
  world.GameState = to;
  if (const auto enter = EntryOf(to).enter) enter(world, services, display_, pictures_);
}

void PointAt(World& world, Services& services, TPoint mouse) {
  world.MousePos = mouse;
  const uint8_t before = world.HoverItem;
  const ScreenEntry& screen = EntryOf(world.GameState);
  if (screen.point) screen.point(world, services, mouse);
  if (screen.item_at) world.HoverItem = screen.item_at(world, screen.buttons, mouse);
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

}  // namespace qlm
