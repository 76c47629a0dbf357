/*
 * Runs the whole game on the headless platform and checks its frame loop, its start-up and its
 * closing. Most tests take a created game from GameFixture; those that need missing or damaged
 * files, or a platform that fails, build their own platform and Game and call Create before Tick
 * or Close. Results are read from the world, from the platform's counters, and from "config.ini"
 * in a working folder made for the test, so no stored settings leak from one test to the next.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/archive_file.h"
#include "base/error.h"
#include "tests/support/game_fixture.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

using testing::GameFixture;
namespace fs = std::filesystem;

// Fresh data and working folders, the data folder holding the named built files.
HeadlessOptions FoldersWith(std::initializer_list<std::string_view> data_files) {
  HeadlessOptions options;
  options.data_dir = testing::MakeTempDir();
  options.work_dir = testing::MakeTempDir();
  // A file left out of the list is simply absent from the data folder, which is how the tests
  // stage a missing archive or stream.
  for (std::string_view name : data_files)
    fs::copy_file(fs::path(testing::BuiltDataDir()) / name, fs::path(options.data_dir) / name);
  return options;
}

// The message with which the game's creation fails, or empty when it does not.
std::string CreationFailure(Game& form) {
  // Only GameError becomes a message; another kind of exception passes through and fails the test
  // in GoogleTest itself.
  try {
    form.Create();
  } catch (const GameError& error) {
    return error.what();
  }
  return "";
}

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
  // The busy flag is lowered again first, so that the second Tick is held back by the platform
  // alone.
  game.world().FrameBusy = 0;
  game.platform.set_can_draw(false);
  game.form.Tick();
  EXPECT_EQ(game.world().FrameCount, 0);
  EXPECT_EQ(game.platform.presented_frames(), 0);
}

TEST(FrameLoop, FrameCountStepsPastTheLargestValueWithoutOverflow) {
  GameFixture game;
  // The step from 2147483647 must land on -2147483648. A plain signed increment there would be
  // undefined behaviour, so the counter has to wrap explicitly.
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
      // Cleared before the throw, so exactly one present fails and the next reaches the base
      // class.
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
  // The flag must come down even when the frame throws; left up, it would make every later Tick
  // return without doing anything.
  EXPECT_EQ(form.world().FrameBusy, 0);
  form.Tick();
  // The failed frame still counts, so two ticks give 2, while only the second got as far as being
  // presented.
  EXPECT_EQ(form.world().FrameCount, 2);
  EXPECT_EQ(platform.presented_frames(), 1);
}

TEST(FrameLoop, AnUnknownScreenDrawsNothingOfItsOwn) {
  GameFixture game;
  // 99 is none of the named screens. The frame is still counted and the value stays, so an unknown
  // screen is not quietly replaced by a known one.
  game.world().GameState = static_cast<Screen>(99);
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
}

// The switches of "config.ini" are the player's and stand, whichever streams came up: a stream
// that failed is only silent, and closing writes the switches as the player left them.
TEST(StartUp, TheStoredSwitchesStandWhicheverStreamsCameUp) {
  struct Case {
    const char* what;
    bool engine_file, music_file, device;
    uint8_t music, sfx;
  };
  const Case cases[] = {
      {"both streams come up, both off", true, true, true, 0, 0},
      {"both streams come up, music off", true, true, true, 0, 1},
      {"no sfx.dat", true, false, true, 1, 0},
      {"no engine.dat", false, true, true, 1, 1},
      {"no engine.dat, effects off", false, true, true, 1, 0},
      {"no sound device", true, true, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two stream files are held back here and copied below only where the case asks for them.
    HeadlessOptions options = FoldersWith({"pic.dxg", "sounds.dxw"});
    const fs::path built = testing::BuiltDataDir();
    if (c.engine_file) fs::copy_file(built / "engine.dat", options.data_dir + "/engine.dat");
    if (c.music_file) fs::copy_file(built / "sfx.dat", options.data_dir + "/sfx.dat");
    options.audio_device = c.device;
    // The record is 15 bytes: the music switch, the effects switch, the name's length, then 12
    // bytes of name padded with zeros. In the "no sfx.dat" case it begins 1, 0, 2, and MusicOn
    // must still be 1 after Create although the music file is absent.
    const std::vector<uint8_t> config = {c.music, c.sfx, 2, 'J', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::ofstream(options.work_dir + "/config.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(config.data()), 15);
    HeadlessPlatform platform(options);
    Game game(platform);
    ::testing::internal::CaptureStderr();
    // Start-up may report the stream that failed; the capture keeps that out of the test's output.
    game.Create();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.world().MusicOn, c.music);
    EXPECT_EQ(game.world().SfxOn, c.sfx);
    game.Close();
    // Comparing the whole record also shows that the name survived the round trip.
    EXPECT_EQ(platform.ReadFile("config.ini").bytes, config);
  }
}

TEST(StartUp, AMissingArchiveIsNamedAndTheSettingsAreNotOverwritten) {
  const HeadlessOptions options = FoldersWith({});
  const std::string config = options.work_dir + "/config.ini";
  // The length is given because the text starts with zero bytes, which would end a C string at
  // once. Six bytes is shorter than a full record, so a Close that wrote settings would change the
  // file even if the values agreed.
  std::ofstream(config, std::ios::binary).write("\0\0\3Kim", 6);
  HeadlessPlatform platform(options);
  Game form(platform);
  EXPECT_NE(CreationFailure(form).find("pic.dxg"), std::string::npos);
  form.Close();
  EXPECT_EQ(ReadText(config), std::string("\0\0\3Kim", 6));
}

// A picture whose PNG data is damaged, or cut short, is named and called damaged, whatever
// cairo makes of it.
TEST(StartUp, ADamagedPictureIsReportedAsDamaged) {
  const std::string built = testing::BuiltDataDir() + "/pic.dxg";
  const std::vector<uint8_t> bytes = ReadBytes(built);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "damaged");
    // Read anew on each pass, since the pass before changed its copy of the picture.
    std::vector<ArchiveEntry> pictures = ReadArchive(bytes, kImageArchiveLayout, "pic.dxg");
    std::vector<uint8_t>& png = pictures[5].payload;
    if (cut) {
      png.resize(png.size() / 2);
    } else {
      // Every seventh byte is altered from offset 60 up to 20 bytes before the end. The PNG
      // signature and header at the front and the end chunk at the back stay whole, so the damage
      // lies in between. The payload must be longer than 80 bytes for anything to change.
      for (std::size_t i = 60; i < png.size() - 20; i += 7) png[i] ^= 0x5A;
    }
    const HeadlessOptions options = FoldersWith({"sounds.dxw", "engine.dat", "sfx.dat"});
    // The entries are packed again after the change, so the archive itself reads well and only the
    // one picture is bad.
    const std::vector<uint8_t> archive = WriteArchive(pictures, kImageArchiveLayout);
    std::ofstream(options.data_dir + "/pic.dxg", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()),
               static_cast<std::streamsize>(archive.size()));
    HeadlessPlatform platform(options);
    Game form(platform);
    const std::string message = CreationFailure(form);
    EXPECT_NE(message.find("pic.dxg: image \"" + pictures[5].name + "\": "), std::string::npos)
        << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    // Cairo can answer a broken PNG with an out-of-memory status; that wording must not reach the
    // player.
    EXPECT_EQ(message.find("memory"), std::string::npos) << message;
  }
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
  // The leading 1 is the music switch, untouched since start-up; then effects off, length 4,
  // "Rook" and eight zeros.
  const std::vector<uint8_t> expected = {1, 0, 4, 'R', 'o', 'o', 'k', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(written.bytes, expected);
}

}  // namespace
}  // namespace qlm
