/*
 * Checks how a mission ends: EndMission moves the game to the results, stores the outcome, stops
 * the engine hum, plays an explosion and, for a completed mission, enters a value in the high
 * score table. It does not write the file itself. Its result is true when a value was entered, and
 * saving is left to the step that called it, as the whole-frame test at the end shows. The other
 * tests call it directly on the fixture's World.
 */
#include "core/mission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hiscores.h"
#include "sound/sound.h"
#include "tests/support/in_flight_fixture.h"

namespace qlm {
namespace {

using testing::InFlightTest;

TEST_F(InFlightTest, EndMissionPlaysAnExplosionStopsTheHumAndEndsOnce) {
  world().SfxOn = 1;
  services.sound.EngineStream().Start();
  EndMission(world(), services, false);
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 0);
  const std::vector<std::string> played = game.platform.TakePlayedWaves();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0] == "#11" || played[0] == "#12" || played[0] == "#13" ||
              played[0] == "#14")
      << played[0];
  if (const auto engine = services.sound.EngineStream().State()) {
    EXPECT_FALSE(engine->playing);
  }

  // The copy holds a failed outcome, so a second call that reached its work would change it to
  // completed.
  const World ended = world();
  EXPECT_FALSE(EndMission(world(), services, true));  // a second trigger: nothing at all
  EXPECT_EQ(world(), ended);
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

TEST_F(InFlightTest, EndMissionWithoutSoundEffectsIsSilentAndRecordsTheOutcome) {
  world().SfxOn = 0;
  // The seed moves when an explosion is picked at random, so it shows whether the sound branch was
  // entered.
  const uint64_t seed = world().RandSeed;
  EndMission(world(), services, true);
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 1);
  EXPECT_EQ(world().RandSeed, seed) << "no random number without sound";
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

// A completed mission enters the table of its mission, with the player's name: the score in
// missions 1 and 2, the milliseconds since the launch in mission 3.
TEST_F(InFlightTest, ACompletedMissionRecordsItsValueUnderThePlayersName) {
  struct Case {
    int32_t mission;
    int table;
    int32_t value;
  };
  for (const Case c : {Case{1, 0, 5500}, Case{2, 1, 5500}, Case{3, 2, 1234567}}) {
    SCOPED_TRACE(::testing::Message() << "mission " << c.mission);
    // Fresh tables for each case keep the places predictable.
    SetDefaultHiscores(world());
    // The case before left the game in the results, where EndMission does nothing.
    world().GameState = kInFlight;
    world().MissionMode = c.mission;
    world().PlayerName = std::string_view("Nia");
    world().Score = 5500;
    world().MissionStartTicks = 2000000;
    // Mission 3 takes its value from the difference of these two ticks, 1234567 ms.
    world().NowTicks = 2000000 + 1234567;
    EXPECT_TRUE(EndMission(world(), services, true));
    const THiscoreTable& table = world().Hiscores[c.table];
    // The default scores fall from 10000 in steps of 1000, so 5500 goes between 6000 at place 4
    // and 5000 at place 5.
    const int place = c.mission == 3 ? 1 : 5;  // 1234567 ms lies between 20 and 21 minutes
    EXPECT_EQ(table[place].Value, c.value);
    EXPECT_EQ(table[place].Name.view(), "Nia");
    EXPECT_EQ(game.platform.ReadFile(kHiscoreFile).status, FileRead::Status::kMissing)
        << "the step that ended it saves";
  }
}

TEST_F(InFlightTest, AFailedMissionRecordsNothing) {
  SetDefaultHiscores(world());
  const auto tables = world().Hiscores;
  world().MissionMode = 1;
  // This score would beat the best default of 10000, so unchanged tables show that the failure
  // kept it out.
  world().Score = 99999;
  EXPECT_FALSE(EndMission(world(), services, false));
  EXPECT_EQ(world().Hiscores, tables);
}

// A platform whose every file write fails, as on a full disk.
class FullDiskPlatform : public HeadlessPlatform {
 public:
  // Reports failure through both the result and the text, and the text is what the save should
  // pass on to standard error.
  bool WriteFile(std::string_view, std::span<const uint8_t>, std::string& error) override {
    error = "no space left on device";
    return false;
  }
};

TEST_F(InFlightTest, AFailedSaveIsReported) {
  FullDiskPlatform full_disk;
  SetDefaultHiscores(world());
  world().MissionMode = 2;
  world().Score = 20000;
  ASSERT_TRUE(EndMission(world(), services, true));
  ::testing::internal::CaptureStderr();
  // The capture surrounds the save alone. The failed write must not take the entry back out of the
  // tables, where 20000 stands above the default 10000.
  SaveHiscores(world(), full_disk);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no space left"), std::string::npos);
  EXPECT_EQ(world().Hiscores[1][0].Value, 20000);
}

TEST_F(InFlightTest, TimeUpAndDestroyedInOneFrameEndsOnceAsCompleted) {
  SetDefaultHiscores(world());
  world().SfxOn = 1;
  world().MissionMode = 1;
  world().Score = 5500;
  // A single point of shield means the collision with the alien below also ends the mission in
  // this frame.
  world().Shield = 1;
  world().Aliens[0] = {.Kind = 4, .X = 5000 - 32 + 40, .Y = 5000 - 32, .HitPoints = 24};
  LaunchedAgo(180000);
  Frame();
  EXPECT_EQ(world().GameState, kResults);
  // The first call to EndMission wins, so the time check has to run before the collision; the
  // other way round, the mission would count as failed.
  EXPECT_EQ(world().MissionCompleted, 1);
  EXPECT_LE(world().Shield, 0) << "the collision ran in the same frame";
  const THiscoreTable& table = world().Hiscores[0];
  EXPECT_EQ(table[5].Value, 5500);
  // The old place 5 has moved down by one. A second entry would have put another 5500 here.
  EXPECT_EQ(table[6].Value, 5000) << "entered once";
  EXPECT_EQ(game.platform.ReadFile(kHiscoreFile).status, FileRead::Status::kOk) << "and saved by the frame's step";
  int explosions = 0;
  // Explosion waves have names that begin with '#', so the comparison adds 1 for each of them.
  for (const std::string& wave : game.platform.TakePlayedWaves()) explosions += wave[0] == '#';
  EXPECT_EQ(explosions, 1);
}

}  // namespace
}  // namespace qlm
