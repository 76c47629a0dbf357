// Every text of every screen, at its widest, stays in its room: inside the screen and short
// of the next text's place. The screens are drawn from black sheets with no stars at a frame
// whose pulsing frames and outlines are black, so what lights up is text (and the few
// drawings named as rooms of their own); the back buffer is wider than the screen, so a text
// that would run past the right edge shows there instead of being cut off.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "frontend/in_game_menu.h"
#include "frontend/name_entry.h"
#include "game/screens.h"
#include "scenery/cockpit.h"
#include "scenery/ticker.h"
#include "tests/frontend/screen_fixture.h"

namespace qlm {
namespace {

using testing::GameFixture;
using testing::ScreenTest;
using Change = std::function<void(World&)>;

constexpr int kScreenRight = 640;
constexpr int kDarkFrame = 10;  // w = 0: the ranking's and the credits' frames are black
const std::string kTwelveW(12, 'W');

struct Text {
  const char* what;
  TRect room;
  // The world changed so that only this text changes (it draws less or nothing): what
  // changes on the screen must lie in its own room, not in a neighbour's.
  Change narrower = nullptr;
};

struct ScreenCase {
  const char* name;
  Change widest;
  std::function<void(GameFixture&)> draw;
  std::vector<Text> texts;
  // The picture from the archive under the texts, if any: what it lights is no text.
  const char* backdrop = nullptr;
  TPoint backdrop_at{};
};

std::string At(int x, int y) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ")";
  return out.str();
}

bool Inside(const TRect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

class TextRoomTest : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The frame for the world as `change` leaves it, on a back buffer wider than the screen.
  Surface Drawn(const Change& change) {
    const World saved = world();
    change(world());
    world().FrameCount = kDarkFrame;
    Surface& back = display().BackBuffer;
    back.Resize(2 * kScreenRight, back.height());
    GetParam().draw(game);
    Surface frame(back.width(), back.height());
    BlitFast(frame, 0, 0, back, {0, 0, back.width(), back.height()}, Copy::kOpaque);
    world() = saved;
    return frame;
  }
};

TEST_P(TextRoomTest, EveryTextEndsInsideItsRoom) {
  const ScreenCase& c = GetParam();
  const Surface widest = Drawn(c.widest);
  Surface backdrop(widest.width(), widest.height());
  if (c.backdrop)
    LoadImageInto(backdrop, c.backdrop_at.x, c.backdrop_at.y, game.form.pictures().Find(c.backdrop));
  int lit = 0;
  for (int y = 0; y < widest.height(); ++y)
    for (int x = 0; x < widest.width(); ++x) {
      // The black frames may cover the picture: only a colour that is not its own is text.
      if (widest.at(x, y) == 0 || widest.at(x, y) == backdrop.at(x, y)) continue;
      ++lit;
      bool placed = false;
      for (const Text& t : c.texts) placed = placed || Inside(t.room, x, y);
      if (!placed) {
        ADD_FAILURE() << "a text runs out of every room at " << At(x, y);
        return;
      }
    }
  EXPECT_GT(lit, 0) << "nothing drawn";

  for (const Text& t : c.texts) {
    if (!t.narrower) continue;
    const Surface narrower = Drawn([&](World& w) {
      c.widest(w);
      t.narrower(w);
    });
    bool changed = false;
    for (int y = 0; y < widest.height(); ++y)
      for (int x = 0; x < widest.width(); ++x) {
        if (widest.at(x, y) == narrower.at(x, y)) continue;
        changed = true;
        if (!Inside(t.room, x, y)) {
          ADD_FAILURE() << t.what << " runs out of its room at " << At(x, y);
          return;
        }
      }
    EXPECT_TRUE(changed) << t.what << " did not change";
  }
}

void Results(World& w) {
  w.GameState = kResults;
  w.PlayerName.Assign(kTwelveW);
  w.MissionCompleted = 1;
  w.MissionStartTicks = 0;
  w.NowTicks = 59 * 60000 + 59990;  // 59 min  59,99 sec
  w.Score = 99999999;
  w.Kills = 99999999;
}

// The results' rooms: the name and the labels end where the second column begins.
std::vector<Text> ResultRooms() {
  std::vector<Text> texts = {
      {"the player's name", {100, 170, 360, 250}, [](World& w) { w.PlayerName.Assign(""); }},
      {"the mission's end", {360, 170, kScreenRight, 250}},
  };
  for (int row = 0; row < 4; ++row) {
    const int y = 250 + 30 * row;
    texts.push_back({"a label", {100, y, 360, y + 30}});
    texts.push_back({"a value", {360, y, kScreenRight, y + 30}});
  }
  texts[5].narrower = [](World& w) { w.Score = 0; };
  return texts;
}

std::vector<Text> RankingRooms() {
  std::vector<Text> texts;
  for (int r = 0; r < 10; ++r)
    texts.push_back({"a name", {170, 132 + 25 * r, 430, 157 + 25 * r},
                     [r](World& w) { w.Hiscores[w.MissionMode - 1][r].Name.Assign(""); }});
  return texts;
}

Change Ranking(int mission) {
  return [mission](World& w) {
    w.GameState = kRanking;
    w.MissionMode = mission;
    for (auto& table : w.Hiscores)
      for (auto& entry : table) entry.Name.Assign(kTwelveW);
  };
}

Change MissionChoice(uint8_t hover) {
  return [hover](World& w) {
    w.GameState = kMissionChoice;
    w.HoverItem = hover;
  };
}

Change ShipChoice(int ship) {
  return [ship](World& w) {
    w.GameState = kShipChoice;
    w.ShipIndex = static_cast<int8_t>(ship);
    w.PlayerName.Assign(kTwelveW);
  };
}

const std::vector<Text> kShipChoiceRooms = {
    {"the ship's name", {130, 170, 322, 220}},  // short of the hangar bay of its picture
    {"the player's name", {130, 100, 510, 145}, [](World& w) { w.PlayerName.Assign(""); }},
};

// The frame of the screen GameState names, without the common tail.
void DrawScreen(GameFixture& game) {
  Frame frame = game.form.NewFrame();
  EntryOf(game.world().GameState).frame(frame);
}

// Twelve of the widest letter the name box takes, in UTF-8 as it is typed.
std::string TwelveOfTheWidest() {
  Surface scratch(1, 1);
  Canvas& canvas = SurfaceCanvas(scratch);
  canvas.SetFontSize(24);
  uint8_t widest = 'W';
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    const char c = static_cast<char>(byte);
    if (byte != 0x7F && canvas.TextWidth({&c, 1}) > canvas.TextWidth({reinterpret_cast<char*>(&widest), 1}))
      widest = static_cast<uint8_t>(byte);
  }
  return Cp1252ToUtf8(std::string(12, static_cast<char>(widest)));
}

// The ship choice with the name box open over the name, holding `name` (UTF-8).
void DrawShipChoiceWithBox(GameFixture& game, const std::string& name) {
  World& world = game.world();
  Display& display = game.form.display();
  world.NameBox.Visible = 0;
  OpenNameBox(world, game.services(), display);
  NameBoxText(world, display, name);
  DrawScreen(game);
  DrawNameBox(world, display);
}

// The flight's canvas texts, as the in-flight canvas pass draws them.
void DrawFlightTexts(GameFixture& game) {
  const World& world = game.world();
  Surface& back = game.form.display().BackBuffer;
  FillSurface(back, 0);
  Canvas& canvas = SurfaceCanvas(back);
  canvas.SetBrushSolid(false);
  DrawTickerTexts(world, canvas);
  DrawCockpitTexts(world, canvas);
  DrawConfirmBox(world, canvas);
  ReleaseCanvas(canvas);
}

Change Flight(ConfirmAction question) {
  return [question](World& w) {
    w.GameState = kInFlight;
    w.Shield = static_cast<int8_t>(CurrentShip(w).ShieldRating);  // 100 %
    w.HoverItem = kTerminateIcon;  // the longest tip
    for (int i = 0; i < 6; ++i) {
      w.Messages[i].Counter = 100;
      w.Messages[i].Y = static_cast<uint8_t>(10 + 26 * i);
      w.Messages[i].Text.Assign("weapon upgrade collected");
    }
    OpenConfirmBox(w, question);
    w.ConfirmBox.Step = 16;
    w.ConfirmBox.CurRect = ConfirmBoxEndRect;
    w.MousePos = {0, 479};
  };
}

std::vector<Text> FlightRooms() {
  std::vector<Text> texts;
  // The ticker's lines end before the speed readout and the dials.
  for (int i = 0; i < 6; ++i) texts.push_back({"a ticker line", {10, 10 + 26 * i, 410, 36 + 26 * i}});
  texts.push_back({"the icon's tip", {4, 68, 410, 92}, [](World& w) { w.HoverItem = 0; }});
  texts.push_back({"the shield's share", {540, 110, kScreenRight, 125}});
  texts.push_back({"the radar's rings", {421, 261, 637, 477}});
  // The prompt stays inside the box's eight-pixel line.
  texts.push_back({"the box's prompt", {168, 128, 472, 352},
                   [](World& w) { w.ConfirmBox.Prompt.Assign(""); }});
  texts.push_back({"the box's line", {155, 115, 485, 365}});
  return texts;
}

std::vector<ScreenCase> Cases() {
  std::vector<ScreenCase> cases = {
      {"results_completed", Results, DrawScreen, ResultRooms(), "scoring", {110, 60}},
      {"results_failed", [](World& w) { Results(w), w.MissionCompleted = 0; }, DrawScreen,
       ResultRooms(), "scoring", {110, 60}},
      // Eight-digit kills in 10 ms: the longest rate.
      {"results_fastest_rate", [](World& w) { Results(w), w.NowTicks = 10; }, DrawScreen,
       ResultRooms(), "scoring", {110, 60}},
      {"credits", [](World& w) { w.GameState = kCredits; }, DrawScreen,
       {{"the title", {128, 110, 557, 150}},
        {"a credit line", {210, 180, 557, 205}},
        {"a credit line", {160, 210, 557, 235}}}},
      {"flight_surrender", Flight(kReturnToMenu), DrawFlightTexts, FlightRooms()},
      {"flight_quit", Flight(kQuitGame), DrawFlightTexts, FlightRooms()},
      {"name_box", ShipChoice(0),
       [](GameFixture& game) { DrawShipChoiceWithBox(game, kTwelveW); },
       {{"the open box", {130, 100, 510, 135}}, kShipChoiceRooms[0]}},
      {"name_box_widest_letter", ShipChoice(0),
       [](GameFixture& game) { DrawShipChoiceWithBox(game, TwelveOfTheWidest()); },
       {{"the open box", {130, 100, 510, 135}}, kShipChoiceRooms[0]}},
  };
  for (int mission = 1; mission <= 3; ++mission) {
    cases.push_back(
        {"ranking", Ranking(mission), DrawScreen, RankingRooms(), "ranking", {110, 130}});
    cases.push_back({"mission_choice", MissionChoice(static_cast<uint8_t>(mission)), DrawScreen,
                     {{"the description", {100, 400, kScreenRight, 430},
                       [](World& w) { w.HoverItem = 0; }}}});
  }
  for (int ship = 0; ship < 6; ++ship)
    cases.push_back({"ship_choice", ShipChoice(ship), DrawScreen, kShipChoiceRooms});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextRoomTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           return info.param.name + std::string("_") +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace qlm
