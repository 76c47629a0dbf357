// Whole games recorded and replayed: each mission played to its end replays to the very same
// world, and a recording damaged anywhere parts from the replay at the frame it tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/mission.h"
#include "core/recorded_state.h"
#include "platform/recording.h"
#include "tests/support/recorded_session.h"

namespace qlm {
namespace {

using testing::RecordedSession;
using testing::ReplayedSession;
using Kind = Record::Kind;

Recording Parsed(const std::string& text) {
  Recording recording;
  std::string error;
  EXPECT_TRUE(ParseRecording(text, recording, error)) << error;
  return recording;
}

// Mission 1 runs out of time and mission 2 is given up, which completes both; mission 3 is
// given up after a few kills, which does not. Each then goes back to the title.
TEST(RecordedGame, EachMissionReplaysToTheSameWorldAndClaim) {
  for (int mission = 1; mission <= 3; ++mission) {
    SCOPED_TRACE(mission);
    RecordedSession session;
    session.Launch(mission);
    if (mission == 1) {
      session.Fly(300);
      session.machine.AdvanceClock(kMission1Ms);
      session.Frames(2);
    } else if (mission == 2) {
      session.Fly(300);
      session.Surrender();
    } else {
      session.Fly(1000);
      EXPECT_GT(session.world().Kills, 2);
      session.Surrender();
    }
    ASSERT_EQ(session.world().GameState, kResults);
    ASSERT_EQ(session.world().MissionCompleted, mission < 3);
    const std::string claim = MissionClaim(session.world());
    session.Click(100, 420);
    EXPECT_EQ(session.world().GameState, kTitle);
    const Recording recording = Parsed(session.Finish());

    const ReplayedSession replay(recording);
    EXPECT_TRUE(replay.replayer.reached_end()) << replay.replayer.parting();
    EXPECT_TRUE(replay.game.world() == session.world());
    if (mission == 3) {
      EXPECT_TRUE(replay.replayer.claims().empty());
      continue;
    }
    ASSERT_EQ(replay.replayer.claims().size(), 1u);
    EXPECT_EQ(replay.replayer.claims()[0].text, claim);
    EXPECT_TRUE(claim.starts_with("mission " + std::to_string(mission) + ", score ")) << claim;
    EXPECT_TRUE(claim.ends_with(" ms, name \"Player\"")) << claim;
  }
}

// A value changed anywhere in what a game was handed parts the replay at the first check
// after it, also one the game overwrites in the next frame; the cut-off file is refused before it is replayed, naming its last frame.
TEST(RecordedGame, ADamagedRecordingPartsAtTheFrameOfTheNextCheck) {
  RecordedSession session;
  session.Launch(2);
  const auto launch = static_cast<uint32_t>(session.world().FrameCount);
  session.Fly(200);
  session.Surrender();
  const std::string whole = session.Finish();
  const Recording recording = Parsed(whole);

  // The first record of a kind from a frame on.
  const auto first = [&](Kind kind, uint32_t from) {
    return std::find_if(recording.records.begin(), recording.records.end(), [&](const Record& r) {
             return r.kind == kind && r.frame >= from;
           }) - recording.records.begin();
  };
  const struct {
    const char* what;
    std::ptrdiff_t at;
    void (*damage)(Record&);
  } cases[] = {
      {"the first seed", first(Kind::kSeed, 1), [](Record& r) { r.value ^= 1; }},
      {"a clock value in flight", first(Kind::kClock, launch + 50), [](Record& r) { ++r.value; }},
      {"a mouse movement in a menu", first(Kind::kMouseMove, 2), [](Record& r) { ++r.y; }},
      {"a key in flight", first(Kind::kKeyDown, launch), [](Record& r) { r.key = vk::kDown; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.at, std::ssize(recording.records));
    Recording damaged = recording;
    Record& record = damaged.records[c.at];
    c.damage(record);
    const ReplayedSession replay(damaged);
    const uint32_t check = (record.frame + 9) / 10 * 10;
    EXPECT_EQ(replay.replayer.parting(),
              "frame " + std::to_string(check) + ": the game's states are not the ones recorded");
    EXPECT_EQ(replay.game.world().FrameCount, static_cast<int32_t>(check));
  }

  // Cut before its last check: the line before holds the last frame.
  const std::size_t cut = whole.rfind('\n', whole.rfind(" state ")) + 1;
  const std::size_t previous = whole.rfind('\n', cut - 2) + 1;
  const auto last = std::stoul(whole.substr(previous));
  Recording cut_off;
  std::string error;
  EXPECT_FALSE(ParseRecording(whole.substr(0, cut), cut_off, error));
  EXPECT_TRUE(error.starts_with("cut off after frame " + std::to_string(last) + " (line ")) << error;
}

}  // namespace
}  // namespace qlm
