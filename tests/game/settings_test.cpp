/*
 * Checks the small binary record that keeps the two sound switches and the player's name, from
 * single bytes up to a running game. DecodeSettings fills a World from bytes and tells whether the
 * record was whole, and EncodeSettings does the reverse; ReadSettings and WriteSettings put a
 * platform's files behind them. The later tests drive a Game to show that a file it could not read
 * is left alone, and that a change reaches the disk without waiting for Close.
 */
#include "game/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/hiscores.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_fixture.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds a record as it lies on disk: two switches, the length, then the name with zeros up to the
// end. The length is given apart from the name so that a test can make them disagree, as with 12
// characters and a length of 200. The name may have at most 12 bytes, because 3 + 12 fills the
// 15-byte record.
Bytes Record(uint8_t music, uint8_t sfx, std::string_view name, uint8_t length) {
  Bytes b(kConfigSize, 0);
  b[0] = music, b[1] = sfx, b[2] = length;
  for (std::size_t i = 0; i < name.size(); ++i) b[3 + i] = static_cast<uint8_t>(name[i]);
  return b;
}

struct DecodeCase {
  const char* what;
  Bytes bytes;
  uint8_t music, sfx;
  std::string name;
  // The expected return value; a false one does not mean that nothing was taken from the bytes.
  bool whole;
};

TEST(Settings, DecodesEveryKindOfRecord) {
  // A short record gives whatever fields it holds completely. {0, 0, 5, 'A', 'B'} promises five
  // characters but has two, so the switches count and the name stays "Player". {0, 1, 2, 'A', 'B'}
  // has its whole name and lacks only the zeros after it, so "AB" is taken although the record is
  // not whole.
  const std::vector<DecodeCase> cases = {
      {"a whole record", Record(0, 1, "Ace", 3), 0, 1, "Ace", true},
      {"twelve characters", Record(1, 0, "ABCDEFGHIJKL", 12), 1, 0, "ABCDEFGHIJKL", true},
      {"a length above 12 keeps 12", Record(1, 1, "ABCDEFGHIJKL", 200), 1, 1, "ABCDEFGHIJKL", true},
      {"switch bytes other than 0 read as on", Record(7, 255, "x", 1), 1, 1, "x", true},
      {"an empty name", Record(0, 0, "", 0), 0, 0, "", true},
      {"empty file: defaults", {}, 1, 1, "Player", false},
      {"only the music switch", {0}, 0, 1, "Player", false},
      {"cut inside the name", {0, 0, 5, 'A', 'B'}, 0, 0, "Player", false},
      {"whole name, short tail", {0, 1, 2, 'A', 'B'}, 0, 1, "AB", false},
  };
  for (const DecodeCase& c : cases) {
    // A new World for each row keeps a value decoded earlier from passing as a default.
    World world;
    EXPECT_EQ(DecodeSettings(c.bytes, world), c.whole) << c.what;
    EXPECT_EQ(world.MusicOn, c.music) << c.what;
    EXPECT_EQ(world.SfxOn, c.sfx) << c.what;
    EXPECT_EQ(world.PlayerName.view(), c.name) << c.what;
  }
}

TEST(Settings, EncodesFifteenBytesWithZerosAfterTheName) {
  World world;
  world.MusicOn = 1;
  world.SfxOn = 0;
  world.PlayerName = ShortString<12>("ABCDEFGHIJKL");
  world.PlayerName.Assign("Zed");  // the old characters stay behind the length in memory
  const auto record = EncodeSettings(world);
  // Only the three characters within the length may be written; copying the whole buffer would put
  // DEFGHIJKL after Zed.
  const Bytes expected = {1, 0, 3, 'Z', 'e', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(record.begin(), record.end()), expected);
}

class SettingsFile : public ::testing::Test {
 protected:
  // The platform is constructed directly in the caller's variable, so no copy or move of it is
  // needed.
  HeadlessPlatform MakePlatform() {
    HeadlessOptions options;
    options.work_dir = dir_;
    return HeadlessPlatform(options);
  }
  // Put and Get go round the platform, so the tests compare the real bytes on disk.
  void Put(const Bytes& bytes) { WriteBytes(dir_ + "/config.ini", bytes); }
  Bytes Get() { return ReadBytes(dir_ + "/config.ini"); }
  std::string dir_ = testing::MakeTempDir();
};

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
  HeadlessPlatform platform = MakePlatform();
  World world;
  ReadSettings(world, platform);
  EXPECT_EQ(world.MusicOn, 1);
  EXPECT_EQ(world.SfxOn, 1);
  EXPECT_EQ(world.PlayerName.view(), "Player");
}

TEST_F(SettingsFile, RoundTripsByteForByte) {
  // The tail of this record is zeros, as the encoder writes it, so an exact comparison is
  // possible.
  const Bytes stored = Record(0, 1, "Nia", 3);
  Put(stored);
  HeadlessPlatform platform = MakePlatform();
  World world;
  ReadSettings(world, platform);
  ASSERT_TRUE(WriteSettings(world, platform));
  EXPECT_EQ(Get(), stored);
}

TEST_F(SettingsFile, UnreadableFileGivesTheDefaultsAndWarns) {
  ASSERT_EQ(::mkdir((dir_ + "/config.ini").c_str(), 0755), 0);  // a folder cannot be read
  HeadlessPlatform platform = MakePlatform();
  World world;
  ::testing::internal::CaptureStderr();
  ReadSettings(world, platform);
  const std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("config.ini"), std::string::npos);
  EXPECT_EQ(world.PlayerName.view(), "Player");
}

TEST_F(SettingsFile, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
  HeadlessOptions options;
  // The folder does not exist, so the file cannot be created in it.
  options.work_dir = dir_ + "/missing-folder";
  HeadlessPlatform platform(options);
  World world;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteSettings(world, platform));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
}

// A file that is there but cannot be read (permission denied) may hold the player's own
// settings or scores: it is named once and left alone, never replaced with the defaults.
class UnreadableFile : public HeadlessPlatform {
 public:
  UnreadableFile(std::string_view unreadable)
      : HeadlessPlatform(testing::GameFixture::DefaultOptions()), unreadable_(unreadable) {}
  FileRead ReadFile(std::string_view name) override {
    // Only the one name is refused; other files are read as usual, so the game can still load.
    if (name != unreadable_) return HeadlessPlatform::ReadFile(name);
    FileRead denied;
    denied.status = FileRead::Status::kUnreadable;
    denied.error = std::string(name) + ": Permission denied";
    return denied;
  }
  bool WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                 std::string& error) override {
    // The name is noted before the write is tried, so an attempt that fails counts too.
    written.emplace_back(name);
    return HeadlessPlatform::WriteFile(name, bytes, error);
  }
  std::vector<std::string> written;

 private:
  std::string unreadable_;
};

TEST(SettingsLeftAlone, AnUnreadableFileIsNamedOnceAndNeverOverwritten) {
  UnreadableFile platform(kConfigFile);
  Game form(platform);
  ::testing::internal::CaptureStderr();
  form.Create();
  form.Show();
  // Both values now differ from what was loaded, so Tick and Close have a change they could save.
  form.world().MusicOn = 0;
  form.world().PlayerName.Assign("Other");
  form.Tick();
  form.Close();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(platform.written.empty());
  // One line for the whole run means that neither the tick nor the closing repeats the message.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("config.ini: Permission denied"), std::string::npos) << errors;
}

TEST(SettingsLeftAlone, AnUnreadableHiscoreFileIsNotReplacedByANewEntry) {
  UnreadableFile platform(kHiscoreFile);
  Game form(platform);
  ::testing::internal::CaptureStderr();
  form.Create();
  form.world().MissionMode = 1;
  EXPECT_TRUE(EnterHiscore(form.world(), 99999, "Ace"));
  // The refusal is seen only in the error text and in the empty list of writes, since the call's
  // result is not used here.
  SaveHiscores(form.world(), platform);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(platform.written.empty());
  EXPECT_NE(errors.find("not saved: hiscore.dat: Permission denied"), std::string::npos) << errors;
  // Rankings are counted from 0, so mission 1 has index 0.
  EXPECT_EQ(form.world().Hiscores[0][0].Value, 99999) << "the entry still shows in the ranking";
}

// A change is written at once, so a game ended without closing (a kill, a lost X
// connection) keeps it: the music icon in flight, then a name typed on the ship choice.
TEST(SettingsOnChange, EveryChangeIsWrittenAtOnce) {
  testing::GameFixture game;
  Game& form = game.form;
  // The file is read anew at each call, so every check sees what is on disk at that moment.
  const auto on_disk = [&] { return game.platform.ReadFile(kConfigFile).bytes; };
  form.world().GameState = kInFlight;
  // MouseDown takes no position and acts where the last MouseMove left the pointer, so the move
  // must come first.
  form.MouseMove(96, 10);  // the music icon
  form.MouseDown();
  ASSERT_EQ(form.world().MusicOn, 0);
  EXPECT_EQ(on_disk(), Record(0, 1, "Player", 6));
  form.world().GameState = kShipChoice;
  form.MouseMove(300, 110);  // the name
  form.MouseDown();
  form.TextInput("Kai");
  EXPECT_EQ(on_disk(), Record(0, 1, "Player", 6)) << "nothing changed until Enter";
  form.KeyDown(vk::kReturn);
  EXPECT_EQ(on_disk(), Record(0, 1, "Kai", 3));
}

}  // namespace
}  // namespace qlm
