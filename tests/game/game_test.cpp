#include "game/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/error.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

using testing::GameFixture;

TEST(FrameLoop, TheFirstBuiltFrameHasFrameCountOne) {
  GameFixture game;
  EXPECT_EQ(game.world().GameState, kIntro);
  EXPECT_EQ(game.world().FrameCount, 0);
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 1);
  EXPECT_EQ(game.platform.presented_frames(), 1);
}

TEST(FrameLoop, TicksDoNothingWhileBusyOrUnableToDraw) {
  GameFixture game;
  game.world().FrameBusy = 1;
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 0);
  game.world().FrameBusy = 0;
  game.platform.set_can_draw(false);
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 0);
  EXPECT_EQ(game.platform.presented_frames(), 0);
}

TEST(FrameLoop, FrameCountStepsPastTheLargestValueWithoutOverflow) {
  GameFixture game;
  game.world().FrameCount = INT32_MAX;
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, INT32_MIN);
}

// A screen that fails once, as a damaged picture or a missing wave would.
class FailingPresent : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void Present(const uint16_t* pixels, int pitch) override {
    if (fail_next) {
      fail_next = false;
      throw GameError("presenting failed");
    }
    HeadlessPlatform::Present(pixels, pitch);
  }
  bool fail_next = true;
};

TEST(FrameLoop, AnErrorInAFrameIsReportedAndTheLoopGoesOn) {
  FailingPresent platform(GameFixture::DefaultOptions());
  Game form(platform);
  form.Create();
  form.Show();
  ::testing::internal::CaptureStderr();
  form.Tick();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("presenting failed"), std::string::npos);
  EXPECT_EQ(form.world().FrameBusy, 0);
  form.Tick();
  EXPECT_EQ(form.world().FrameCount, 2);
  EXPECT_EQ(platform.presented_frames(), 1);
}

TEST(FrameLoop, AnUnknownScreenDrawsNothingOfItsOwn) {
  GameFixture game;
  game.world().GameState = 99;
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 1);
  EXPECT_EQ(game.world().GameState, 99);
}

TEST(StartUp, FirstLaunchWithoutFilesHasTheDefaults) {
  GameFixture game;
  EXPECT_EQ(game.world().PlayerName.view(), "Player");
  EXPECT_EQ(game.world().MissionMode, 1);
  EXPECT_EQ(game.world().DriftPoint, (TPoint{5000, 5000}));
  EXPECT_NE(game.world().DriftStep.x, 0);
  EXPECT_NE(game.world().DriftStep.y, 0);
  EXPECT_EQ(game.world().ConfirmBox.EndRect, (TRect{160, 120, 480, 360}));
  EXPECT_EQ(game.world().ConfirmYesRect, (TRect{200, 256, 264, 320}));
  EXPECT_EQ(game.world().ConfirmNoRect, (TRect{376, 256, 440, 320}));
}

// The switches after start-up: on when their stream came up, whatever "config.ini" held;
// the music switch keeps the stored value only when "sfx.dat" is missing.
TEST(StartUp, TheSwitchesFollowTheStreamsThatCameUp) {
  struct Case {
    const char* what;
    bool engine_file, music_file, device;
    uint8_t stored_music, stored_sfx;
    uint8_t want_music, want_sfx;
  };
  const Case cases[] = {
      {"both streams come up", true, true, true, 0, 0, 1, 1},
      {"no sfx.dat keeps music off", true, false, true, 0, 0, 0, 1},
      {"no sfx.dat keeps music on", true, false, true, 1, 0, 1, 1},
      {"no engine.dat turns effects off", false, true, true, 1, 1, 1, 0},
      {"no sound device keeps both", true, true, false, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessOptions options;
    options.data_dir = testing::MakeTempDir();
    options.work_dir = testing::MakeTempDir();
    options.audio_device = c.device;
    namespace fs = std::filesystem;
    for (const char* name : {"pic.dxg", "sounds.dxw", "engine.dat", "sfx.dat"}) {
      if (std::string_view(name) == "engine.dat" && !c.engine_file) continue;
      if (std::string_view(name) == "sfx.dat" && !c.music_file) continue;
      fs::copy_file(fs::path(testing::BuiltDataDir()) / name, fs::path(options.data_dir) / name);
    }
    const char config[15] = {static_cast<char>(c.stored_music), static_cast<char>(c.stored_sfx)};
    std::ofstream(options.work_dir + "/config.ini", std::ios::binary).write(config, 15);
    HeadlessPlatform platform(options);
    Game game(platform);
    ::testing::internal::CaptureStderr();
    game.Create();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.world().MusicOn, c.want_music);
    EXPECT_EQ(game.world().SfxOn, c.want_sfx);
  }
}

TEST(StartUp, AMissingArchiveIsNamedAndTheSettingsAreNotOverwritten) {
  HeadlessOptions options;
  options.data_dir = testing::MakeTempDir();
  options.work_dir = testing::MakeTempDir();
  const std::string config = options.work_dir + "/config.ini";
  std::ofstream(config, std::ios::binary).write("\0\0\3Kim", 6);
  HeadlessPlatform platform(options);
  Game form(platform);
  try {
    form.Create();
    FAIL() << "a missing pic.dxg must stop the start";
  } catch (const GameError& error) {
    EXPECT_NE(std::string(error.what()).find("pic.dxg"), std::string::npos);
  }
  form.Close();
  std::ifstream in(config, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("\0\0\3Kim", 6));
}

TEST(Shutdown, ClosingWritesTheSettingsAsTheyAreThen) {
  GameFixture game;
  game.world().SfxOn = 0;
  game.world().PlayerName = ShortString<12>("Rook");
  game.form.Close();
  EXPECT_TRUE(game.form.closed());
  EXPECT_TRUE(game.platform.quit_requested());
  const FileRead written = game.platform.ReadFile("config.ini");
  ASSERT_EQ(written.status, FileRead::Status::kOk);
  const std::vector<uint8_t> expected = {1, 0, 4, 'R', 'o', 'o', 'k', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(written.bytes, expected);
}

}  // namespace
}  // namespace qlm
