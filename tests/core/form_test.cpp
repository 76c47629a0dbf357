/*
 * Takes the game's form through creation, single ticks, a failing frame and closing, all on a
 * headless platform. The tests judge a tick by the frame count in World and the number of frames
 * the platform presented, which differ when a frame fails on the way. The start and shutdown tests
 * look at the default values and at the bytes of the settings file.
 */
#include "core/form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/error.h"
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
  // A set FrameBusy stands for a frame still under way; a tick then has to return before it counts
  // or presents anything.
  game.world().FrameBusy = 1;
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 0);
  game.world().FrameBusy = 0;
  game.platform.set_can_draw(false);
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 0);
  EXPECT_EQ(game.platform.presented_frames(), 0);
}

// Adding 1 to INT32_MAX as a signed value is undefined, so the step has to wrap as unsigned
// arithmetic does and land on INT32_MIN.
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
  // The flag is cleared before the throw, so the next call succeeds. The failing call never
  // reaches the base class, which therefore does not count it as presented.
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
  TForm1 form(platform);
  form.FormCreate();
  form.Show();
  ::testing::internal::CaptureStderr();
  form.Tick();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("presenting failed"), std::string::npos);
  // The flag must be cleared on the error path too; left set, it would make the later ticks do
  // nothing.
  EXPECT_EQ(form.world().FrameBusy, 0);
  form.Tick();
  // The failed frame was counted before it threw, so two ticks give a count of 2 but one presented
  // frame.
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
  // The box is 320 by 240, centred on the 640 by 480 screen. The two buttons are 64 pixels square
  // and lie 40 pixels from its left and right edges.
  EXPECT_EQ(game.world().ConfirmBox.EndRect, (TRect{160, 120, 480, 360}));
  EXPECT_EQ(game.world().ConfirmYesRect, (TRect{200, 256, 264, 320}));
  EXPECT_EQ(game.world().ConfirmNoRect, (TRect{376, 256, 440, 320}));
}

TEST(StartUp, AMissingArchiveIsNamedAndTheSettingsAreNotOverwritten) {
  HeadlessOptions options;
  options.data_dir = testing::MakeTempDir();
  options.work_dir = testing::MakeTempDir();
  const std::string config = options.work_dir + "/config.ini";
  // The length is given because the leading zeros would end a C string. The temporary stream
  // closes at the end of the statement, so the bytes are on disk before the form starts.
  std::ofstream(config, std::ios::binary).write("\0\0\3Kim", 6);
  HeadlessPlatform platform(options);
  TForm1 form(platform);
  try {
    form.FormCreate();
    FAIL() << "a missing pic.dxg must stop the start";
  } catch (const GameError& error) {
    EXPECT_NE(std::string(error.what()).find("pic.dxg"), std::string::npos);
  }
  // Closing normally writes the settings, but after a failed start it must leave the file alone.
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
  // The third byte is the length of the name, followed by its 12 characters, zeros after "Rook":
  // 15 bytes in all.
  const std::vector<uint8_t> expected = {1, 0, 4, 'R', 'o', 'o', 'k', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(written.bytes, expected);
}

}  // namespace
}  // namespace qlm
