// Input handlers meet bad data as frames do: a click that plays a missing wave, a file or the
// clock failing. Such a failure is reported and counted, and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/game.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

using testing::GameFixture;

// Once armed, every call a handler may make into the platform fails as bad data would; the
// settings can still be written, so closing works.
class FailingPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  // Starts false so that Create and Show run normally; the test raises it only once the game is
  // up.
  bool armed = false;

  // The base call is made before Check sees its result, so an armed call still does its work there
  // and then throws the result away. The overrides that return nothing check first instead, and
  // when armed never reach the base class.
  uint32_t Ticks() override { return Check(HeadlessPlatform::Ticks()); }
  uint64_t RandomizeSeed() override { return Check(HeadlessPlatform::RandomizeSeed()); }
  FileRead ReadFile(std::string_view name) override {
    return Check(HeadlessPlatform::ReadFile(name));
  }
  void NoteWavePlayed(std::string_view wave) override {
    Check(0);
    HeadlessPlatform::NoteWavePlayed(wave);
  }
  void NoteStreamCall(std::string_view stream, std::string_view call, int value) override {
    Check(0);
    HeadlessPlatform::NoteStreamCall(stream, call, value);
  }
  void ConfineCursor(int left, int top, int right, int bottom) override {
    Check(0);
    HeadlessPlatform::ConfineCursor(left, top, right, bottom);
  }
  void ReleaseCursor() override {
    Check(0);
    HeadlessPlatform::ReleaseCursor();
  }
  void StartTextInput() override {
    Check(0);
    HeadlessPlatform::StartTextInput();
  }
  void StopTextInput() override {
    Check(0);
    HeadlessPlatform::StopTextInput();
  }

 private:
  // A template, so one check serves every return type; callers without a result pass a 0 that is
  // ignored.
  template <class T>
  T Check(T value) {
    if (armed) throw GameError("bad data behind the platform");
    return value;
  }
};

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  // The search resumes one character after the last match began, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(HandlerGuard, AFailingHandlerIsReportedAndCountedAndTheGameGoesOn) {
  const HeadlessOptions options = GameFixture::DefaultOptions();
  FailingPlatform platform(options);
  Game game(platform);
  game.Create();
  game.Show();
  platform.armed = true;

  // The handlers hold the game by reference and are run again for every screen, 13 handlers on 8
  // screens. The click comes last, after the three mouse moves.
  const std::vector<std::function<void()>> handlers = {
      [&] { game.KeyDown(vk::kControl); }, [&] { game.KeyUp(vk::kControl); },
      [&] { game.KeyDown(vk::kLeft); },    [&] { game.KeyUp(vk::kLeft); },
      [&] { game.KeyDown(vk::kReturn); },  [&] { game.KeyDown(vk::kEscape); },
      [&] { game.KeyDown('A'); },          [&] { game.KeyDown(vk::kBackspace); },
      [&] { game.TextInput("Kim"); },      [&] { game.MouseMove(0, 0); },
      [&] { game.MouseMove(320, 240); },   [&] { game.MouseMove(639, 479); },
      [&] { game.MouseDown(); },
  };
  ::testing::internal::CaptureStderr();
  for (const Screen screen :
       {kIntro, kTitle, kMissionChoice, kShipChoice, kInFlight, kResults, kRanking, kCredits}) {
    for (std::size_t i = 0; i < handlers.size(); ++i) {
      // Set before each handler, not once per screen, because a handler may change the screen and
      // the next one would then run on the wrong one.
      game.world().GameState = screen;
      EXPECT_NO_THROW(handlers[i]()) << "screen " << int{screen} << ", handler " << i;
    }
  }
  const std::string reports = ::testing::internal::GetCapturedStderr();
  // Each failure must leave exactly one report and raise the counter by one; failed handlers share
  // that counter with failed frames.
  EXPECT_EQ(CountOf(reports, " failed in frame "), game.failed_frames()) << reports;
  // The platform's own message must appear equally often, so a handler that failed for some other
  // reason would upset the match.
  EXPECT_EQ(CountOf(reports, "bad data behind the platform"), game.failed_frames()) << reports;

  platform.armed = false;
  game.world().GameState = kTitle;
  // Both counters are read after disarming, so the single Tick must account for one more of each.
  // The presented count rises only if the frame gets all the way through.
  const int32_t frames = game.world().FrameCount;
  const int presented = platform.presented_frames();
  game.Tick();
  EXPECT_EQ(game.world().FrameCount, frames + 1);
  EXPECT_EQ(platform.presented_frames(), presented + 1);

  game.CloseRequested();
  EXPECT_TRUE(platform.quit_requested());
  // 15 bytes is the full settings record: two switches, the name's length and 12 bytes of name.
  EXPECT_EQ(std::filesystem::file_size(options.work_dir + "/config.ini"), 15u);
}

}  // namespace
}  // namespace qlm
