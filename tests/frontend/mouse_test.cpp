#include "game/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings.h"
#include "sound/sound.h"
#include "tests/frontend/front_end_fixture.h"

namespace qlm {
namespace {

using Waves = std::vector<std::string>;

// A point inside each button, by screen.
constexpr TPoint kTitleItem[] = {{}, {300, 204}, {300, 252}, {300, 300}, {300, 348}};
constexpr TPoint kShipName{300, 110}, kPreviousShip{170, 240}, kNextShip{270, 240},
    kRatingBars{200, 300}, kLaunch{300, 360};
constexpr TPoint kRankingTab[] = {{}, {150, 30}, {450, 30}, {300, 80}};
constexpr TPoint kRankingBack{300, 420};
constexpr TPoint kResultsBack{150, 420}, kResultsRanking{450, 420};
constexpr TPoint kCreditsBack{300, 340};

class MouseTest : public testing::FrontEndTest {
 protected:
  using FrontEndTest::ClickAt;
  void ClickAt(TPoint p) { FrontEndTest::ClickAt(p.x, p.y); }
};

TEST_F(MouseTest, ClicksMoveBetweenTheScreens) {
  struct Case {
    qlm::Screen from;
    TPoint at;
    qlm::Screen to;
  };
  const Case cases[] = {
      {kTitle, kTitleItem[2], kRanking},    {kTitle, kTitleItem[3], kCredits},
      {kResults, kResultsBack, kTitle},     {kResults, kResultsRanking, kRanking},
      {kRanking, kRankingBack, kTitle},     {kCredits, kCreditsBack, kTitle},
      {kTitle, {300, 100}, kTitle},
  };
  for (const Case& c : cases) {
    Screen(c.from);
    ClickAt(c.at);
    EXPECT_EQ(world().GameState, c.to) << "from " << int(c.from) << " at " << c.at.x << ", "
                                       << c.at.y;
  }
}

TEST_F(MouseTest, TheRankingsTabsChooseTheTableAndOtherNumbersDoNothing) {
  Screen(kRanking);
  for (int32_t tab : {3, 1, 2}) {
    ClickAt(kRankingTab[tab]);
    EXPECT_EQ(world().MissionMode, tab);
  }
  EXPECT_EQ(world().GameState, kRanking);
  Played();
  world().HoverItem = 5;  // left from the ship choice
  Click();
  EXPECT_EQ(world().MissionMode, 2);
  EXPECT_TRUE(Played().empty());
}

TEST_F(MouseTest, TitleItemOnePreparesANewMission) {
  Screen(kTitle);
  world().Score = 777;
  world().ShipIndex = 4;
  world().MissionMode = 3;
  world().Aliens[0].Dying = 30;
  ClickAt(kTitleItem[1]);
  EXPECT_EQ(world().GameState, kMissionChoice);
  EXPECT_EQ(world().Score, 0);
  EXPECT_EQ(world().ShipIndex, 0);
  EXPECT_EQ(world().MissionMode, 3);
  EXPECT_EQ(world().Aliens[0].Dying, 0) << "a new arena";
  EXPECT_EQ(Played(), (Waves{"select", "click"}));
}

TEST_F(MouseTest, TheMissionChoiceSetsTheMissionUpToXOf454) {
  for (int32_t mission = 1; mission <= 3; ++mission) {
    Screen(kMissionChoice);
    ClickAt(454, 180 + 48 * mission - 24);
    EXPECT_EQ(world().GameState, kShipChoice);
    EXPECT_EQ(world().MissionMode, mission);
  }
  Screen(kMissionChoice);
  ClickAt(455, 204);
  EXPECT_EQ(world().GameState, kMissionChoice);
}

// Every button of every menu clicked twice without moving, as a double click does: the new
// screen lights the button under the mouse at once, with no "select", and the second click
// acts on it. Only the title's quit item ends the game, here where the credits' back button
// lies over it.
TEST_F(MouseTest, TheSecondClickOfADoubleClickActsOnTheButtonUnderTheMouse) {
  struct Case {
    qlm::Screen screen;
    TPoint at;
    uint8_t lit;   // HoverItem on the screen the first click opened
    qlm::Screen ends;// GameState after the second click
    bool closes;
  };
  constexpr TPoint kMission[] = {{}, {300, 204}, {300, 252}, {300, 300}};
  const Case cases[] = {
      {kTitle, kTitleItem[1], 1, kShipChoice, false},  // mission 1, as a double click would
      {kTitle, kTitleItem[2], 0, kRanking, false},
      {kTitle, kTitleItem[3], 0, kCredits, false},
      {kTitle, kTitleItem[4], 4, kTitle, true},
      {kMissionChoice, kMission[1], 0, kShipChoice, false},
      {kMissionChoice, kMission[2], 4, kShipChoice, false},  // the next ship
      {kMissionChoice, kMission[3], 2, kShipChoice, false},  // the rating bars
      {kShipChoice, kShipName, 1, kShipChoice, false},
      {kShipChoice, kPreviousShip, 3, kShipChoice, false},
      {kShipChoice, kNextShip, 4, kShipChoice, false},
      {kShipChoice, kRatingBars, 2, kShipChoice, false},
      {kShipChoice, kLaunch, 0, kInFlight, false},
      {kRanking, kRankingTab[1], 1, kRanking, false},
      {kRanking, kRankingTab[2], 2, kRanking, false},
      {kRanking, kRankingTab[3], 3, kRanking, false},
      {kRanking, kRankingBack, 0, kTitle, false},
      {kResults, kResultsBack, 0, kTitle, false},
      {kResults, kResultsRanking, 0, kRanking, false},
      {kCredits, kCreditsBack, 4, kTitle, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << int(c.screen) << " at " << c.at.x << ", "
                                      << c.at.y);
    testing::GameFixture fresh;  // a game of its own, since one of them closes
    Game& form = fresh.form;
    form.world().SfxOn = 1;
    form.world().GameState = c.screen;
    form.MouseMove(c.at.x, c.at.y);
    fresh.platform.TakePlayedWaves();
    form.MouseDown();
    if (!form.closed()) {
      EXPECT_EQ(form.world().HoverItem, c.lit);
      EXPECT_EQ(fresh.platform.TakePlayedWaves(), Waves{"click"}) << "no select on a new screen";
      form.MouseDown();
      EXPECT_EQ(fresh.platform.TakePlayedWaves(), c.lit ? Waves{"click"} : Waves{});
    }
    EXPECT_EQ(form.closed(), c.closes);
    if (!c.closes) {
      EXPECT_EQ(form.world().GameState, c.ends);
    }
  }
}

// A screen that changes by itself takes the button under the mouse too.
TEST_F(MouseTest, TheTitleAfterTheIntroLightsTheButtonUnderTheMouse) {
  Move(300, 348);  // the quit item, during the intro
  Frames(232);
  ASSERT_EQ(world().GameState, kTitle);
  EXPECT_EQ(world().HoverItem, 4);
  EXPECT_EQ(Played(), Waves{"intro"});
}

// In flight only the yes of "really quit?" ends the game: the terminate icon clicked twice
// opens the box again, and the surrender's yes clicked twice ends the mission, then finds no
// button on the results screen.
TEST_F(MouseTest, InFlightOnlyTheConfirmedBoxQuits) {
  Screen(kShipChoice);
  ClickAt(kLaunch);
  ASSERT_EQ(world().GameState, kInFlight);
  ClickAt(150, 10);  // surrender
  Click();
  Frames(16);
  ClickAt(232, 288);
  Click();
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().HoverItem, 0);
  EXPECT_FALSE(game.form.closed());
  Screen(kShipChoice);
  ClickAt(kLaunch);
  ClickAt(224, 10);  // terminate
  Click();
  EXPECT_FALSE(game.form.closed());
  Frames(16);
  ClickAt(232, 288);
  EXPECT_TRUE(game.form.closed());
}

TEST_F(MouseTest, TheQuitItemStopsTheMusicClosesTheGameAndWritesTheSettings) {
  Screen(kTitle);
  world().PlayerName = std::string_view("Nia");
  SoundStream& music = services().sound.MusicStream();
  music.Start();
  ClickAt(kTitleItem[4]);
  EXPECT_TRUE(game.form.closed());
  ASSERT_TRUE(music.State());
  EXPECT_FALSE(music.State()->playing);
  const FileRead config = platform().ReadFile(kConfigFile);
  ASSERT_EQ(config.status, FileRead::Status::kOk);
  const auto expected = EncodeSettings(world());
  EXPECT_EQ(config.bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST_F(MouseTest, TheShipChoiceWrapsBothWaysAndTheRatingBarsOnlyClick) {
  Screen(kShipChoice);
  world().ShipIndex = 0;
  ClickAt(kPreviousShip);
  EXPECT_EQ(world().ShipIndex, 5);
  Click();
  EXPECT_EQ(world().ShipIndex, 4);
  ClickAt(kNextShip);
  EXPECT_EQ(world().ShipIndex, 5);
  Click();
  EXPECT_EQ(world().ShipIndex, 0);
  Played();
  const World before = world();
  ClickAt(kRatingBars);
  EXPECT_EQ(Played(), (Waves{"select", "click"}));
  World after = world();
  after.MousePos = before.MousePos;
  after.HoverItem = before.HoverItem;
  EXPECT_EQ(after, before);
}

TEST_F(MouseTest, TheLaunchTakesTheShipsRatingsTheClockAndStartsTheHum) {
  Screen(kShipChoice);
  world().ShipIndex = 1;  // shield 80, fire rate 30
  world().NowTicks = 5;
  platform().SetTicks(4242000);
  ClickAt(kLaunch);
  EXPECT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(world().Shield, 80);
  EXPECT_EQ(world().FireInterval, (100 - 30) >> 2);
  EXPECT_EQ(world().MissionStartTicks, 4242000);
  EXPECT_EQ(world().NowTicks, 4242000) << "a surrender before the first frame reads 0 ms";
  ASSERT_TRUE(services().sound.EngineStream().State());
  EXPECT_TRUE(services().sound.EngineStream().State()->playing);
}

TEST_F(MouseTest, SelectSoundsOnEachNewButtonAndNoSoundsWithoutEffects) {
  Screen(kTitle);
  Move(300, 190);
  Move(310, 200);  // within the same button
  Move(300, 250);  // straight onto the next
  Move(100, 100);  // onto nothing
  Move(300, 250);
  EXPECT_EQ(Played(), (Waves{"select", "select", "select"}));
  world().SfxOn = 0;
  Move(300, 300);
  Click();
  EXPECT_EQ(world().GameState, kCredits);
  EXPECT_TRUE(Played().empty());
}

TEST_F(MouseTest, TheIntroTakesNeitherMovementsNorClicks) {
  Screen(kIntro);
  world().HoverItem = 3;
  Move(300, 204);
  EXPECT_EQ(world().MousePos, (TPoint{300, 204}));
  EXPECT_EQ(world().HoverItem, 3);
  Click();
  EXPECT_EQ(world().GameState, kIntro);
  EXPECT_TRUE(Played().empty());
}

TEST_F(MouseTest, AScreenThatDoesNotExistHasNoButtons) {
  Screen(static_cast<qlm::Screen>(6));
  world().HoverItem = 2;
  Move(300, 252);
  EXPECT_EQ(world().HoverItem, 0);
  world().HoverItem = 1;
  Click();
  EXPECT_EQ(world().GameState, 6);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace qlm
