#include "frontend/mouse.h"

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
constexpr TPoint kPreviousShip{170, 240}, kNextShip{270, 240},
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
    uint8_t from;
    TPoint at;
    uint8_t to;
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

TEST_F(MouseTest, TitleItemOnePreparesANewMissionAndTheSecondClickFindsNoButton) {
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
  EXPECT_EQ(world().HoverItem, 0) << "the reset forgets the button";
  EXPECT_EQ(world().Aliens[0].Dying, 0) << "a new arena";
  EXPECT_EQ(Played(), (Waves{"select", "click"}));
  Click();  // without moving: no button, so mission 1 is not chosen
  EXPECT_EQ(world().GameState, kMissionChoice);
  EXPECT_TRUE(Played().empty());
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

TEST_F(MouseTest, ANumberLeftFromThePreviousScreenActsOnTheNext) {
  // Title item 2 twice: the ranking opens, then shows the table of mission 2.
  Screen(kTitle);
  world().MissionMode = 1;
  ClickAt(kTitleItem[2]);
  Click();
  EXPECT_EQ(world().GameState, kRanking);
  EXPECT_EQ(world().MissionMode, 2);

  // The results' back button twice starts a new mission.
  Screen(kResults);
  ClickAt(kResultsBack);
  Click();
  EXPECT_EQ(world().GameState, kMissionChoice);

  // On the results screen a number left from flight draws nothing and only clicks.
  Screen(kResults);
  world().HoverItem = 13;
  Played();
  Click();
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(Played(), Waves{"click"});
}

TEST_F(MouseTest, TheRankingsBackButtonTwiceQuitsAndWritesTheSettings) {
  Screen(kRanking);
  world().PlayerName = std::string_view("Nia");
  ClickAt(kRankingBack);
  EXPECT_EQ(world().GameState, kTitle);
  EXPECT_FALSE(game.form.closed());
  Click();
  EXPECT_TRUE(game.form.closed());
  const FileRead config = platform().ReadFile(kConfigFile);
  ASSERT_EQ(config.status, FileRead::Status::kOk);
  const auto expected = EncodeSettings(world());
  EXPECT_EQ(config.bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST_F(MouseTest, TheQuitItemStopsTheMusicAndClosesTheGame) {
  Screen(kTitle);
  SoundStream& music = services().sound.MusicStream();
  music.Start();
  ClickAt(kTitleItem[4]);
  EXPECT_TRUE(game.form.closed());
  ASSERT_TRUE(music.State());
  EXPECT_FALSE(music.State()->playing);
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
  Screen(6);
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
