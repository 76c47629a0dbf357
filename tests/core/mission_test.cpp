#include "core/mission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

  const World ended = world();
  EndMission(world(), services, true);  // a second trigger: nothing at all
  EXPECT_EQ(world(), ended);
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

TEST_F(InFlightTest, EndMissionWithoutSoundEffectsIsSilentAndRecordsTheOutcome) {
  world().SfxOn = 0;
  const uint64_t seed = world().RandSeed;
  EndMission(world(), services, true);
  EXPECT_EQ(world().GameState, kResults);
  EXPECT_EQ(world().MissionCompleted, 1);
  EXPECT_EQ(world().RandSeed, seed) << "no random number without sound";
  EXPECT_TRUE(game.platform.TakePlayedWaves().empty());
}

}  // namespace
}  // namespace qlm
