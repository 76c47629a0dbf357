#include "core/hiscores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/game_fixture.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kMinute = 60000;

class HiscoreFile : public ::testing::Test {
 protected:
  HiscoreFile() {
    HeadlessOptions options;
    options.work_dir = dir_;
    platform_.emplace(options);
  }
  std::string Path() const { return dir_ + "/hiscore.dat"; }
  void Put(const Bytes& bytes) { WriteBytes(Path(), bytes); }
  std::optional<Bytes> Get() const {
    std::ifstream in(Path(), std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Loads, and returns what the load wrote to standard error.
  std::string Load() {
    ::testing::internal::CaptureStderr();
    LoadHiscores(world_, *platform_);
    return ::testing::internal::GetCapturedStderr();
  }
  bool Insert(int32_t mission, int32_t value, std::string_view name = "Zed") {
    world_.MissionMode = mission;
    // As the step that ends a mission does: the tables saved when the value entered.
    const bool entered = EnterHiscore(world_, value, name);
    if (entered) SaveHiscores(world_, *platform_);
    return entered;
  }

  std::string dir_ = testing::MakeTempDir();
  std::optional<HeadlessPlatform> platform_;
  World world_;
};

TEST_F(HiscoreFile, WithoutAFileTheDefaultsLoadSilentlyAndNoFileIsMade) {
  EXPECT_EQ(Load(), "");
  for (int t = 0; t < kHiscoreTables; ++t) {
    for (int j = 0; j < kHiscoreEntries; ++j) {
      const THiscoreEntry& entry = world_.Hiscores[t][j];
      EXPECT_EQ(entry.Name.view(), "Moxquibelton");
      EXPECT_EQ(entry.Value, t == 2 ? 20 * kMinute + j * kMinute : 10000 - 1000 * j);
    }
  }
  EXPECT_FALSE(Get());
}

TEST_F(HiscoreFile, ValuesEnterAtTheirPlaceAndTiesGoBelow) {
  struct Case {
    int32_t mission;
    int32_t value;
    int place;  // -1: does not enter
  };
  const Case cases[] = {
      {1, 1000, -1},  // equals place 10
      {1, 1001, 9},
      {1, 10000, 1},  // equals the best: below it
      {1, 10001, 0},
      {2, 5500, 5},
      {3, 29 * kMinute, -1},
      {3, 29 * kMinute - 10, 9},
      {3, 20 * kMinute, 1},
      {3, 0, 0},
      {4, 19 * kMinute, 0},  // a mission number past 3 is timed
      {0, 20000, 0},         // and one below 1 reads the first table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mission " << c.mission << ", value " << c.value);
    SetDefaultHiscores(world_);
    const World before = world_;
    EXPECT_EQ(Insert(c.mission, c.value), c.place >= 0);
    const int t = HiscoreTableOf(c.mission);
    for (int other = 0; other < kHiscoreTables; ++other) {
      if (other == t) continue;
      EXPECT_EQ(world_.Hiscores[other], before.Hiscores[other]);
    }
    if (c.place < 0) {
      EXPECT_EQ(world_.Hiscores, before.Hiscores);
      continue;
    }
    const THiscoreTable& was = before.Hiscores[t];
    const THiscoreTable& now = world_.Hiscores[t];
    for (int j = 0; j < c.place; ++j) EXPECT_EQ(now[j], was[j]);
    EXPECT_EQ(now[c.place].Value, c.value);
    EXPECT_EQ(now[c.place].Name.view(), "Zed");
    for (int j = c.place + 1; j < kHiscoreEntries; ++j) EXPECT_EQ(now[j], was[j - 1]);
  }
}

TEST_F(HiscoreFile, AnEntrySavesTheWholeRecordWithTheNewEntryAtItsOffset) {
  Load();
  ASSERT_TRUE(Insert(3, 75300, "Nia"));  // 1 min 15.3 s, place 0 of table 2
  const auto file = Get();
  ASSERT_TRUE(file);
  ASSERT_EQ(file->size(), kHiscoreFileSize);
  EXPECT_EQ(*file, EncodeHiscores(world_));
  const std::size_t at = 220 * 2 + 20 * 0;
  const Bytes entry(file->begin() + at, file->begin() + at + 20);
  // 75300 little-endian, the length, "Nia" over the old name's first three bytes, the
  // rest of the old name, the filler.
  const Bytes expected = {0x24, 0x26, 0x01, 0x00, 3,   'N', 'i', 'a', 'q', 'u',
                          'i',  'b',  'e',  'l',  't', 'o', 'n', 0,   0,   0};
  EXPECT_EQ(entry, expected);
  // The old first place moved one entry down.
  EXPECT_EQ(file->at(at + 20), 0x80);  // 1200000 = 0x124F80
  EXPECT_EQ(file->at(at + 21), 0x4F);
}

TEST_F(HiscoreFile, AValueThatDoesNotEnterWritesNothing) {
  Load();
  EXPECT_FALSE(Insert(1, 1000));
  EXPECT_FALSE(Get()) << "a file that did not exist still does not";

  Put(EncodeHiscores(world_));
  Bytes stored = *Get();
  stored[100] = 0x5A;  // a byte of a name's tail: not significant, but it must stay
  Put(stored);
  Load();
  EXPECT_FALSE(Insert(2, 999));
  EXPECT_EQ(Get(), stored);
}

// A file longer than the record is read for its first 660 bytes and left whole while
// nothing enters; an entry then writes the record alone.
TEST_F(HiscoreFile, ALongerFileStaysAsItIsUntilAValueEnters) {
  SetDefaultHiscores(world_);
  Bytes stored = EncodeHiscores(world_);
  stored.resize(kHiscoreFileSize + 100, 0xA5);
  Put(stored);
  EXPECT_EQ(Load(), "");
  EXPECT_FALSE(Insert(1, 999));
  EXPECT_EQ(Get(), stored);
  EXPECT_TRUE(Insert(1, 1001));
  EXPECT_EQ(Get(), EncodeHiscores(world_));
}

TEST_F(HiscoreFile, LoadingKeepsEveryByteAndCutsLongNames) {
  Bytes stored = EncodeHiscores(World{});
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i * 7);
  for (std::size_t k = 0; k < stored.size() / 20; ++k) stored[20 * k + 4] = k % 13;
  stored[4] = 200;         // a damaged name length in table 0, entry 0
  stored.push_back(0xEE);  // anything past the record is not read
  Put(stored);
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(world_.Hiscores[0][0].Name.len, 12);
  EXPECT_EQ(world_.Hiscores[0][0].Name.view().size(), 12u);
  Bytes expected(stored.begin(), stored.begin() + kHiscoreFileSize);
  expected[4] = 12;
  EXPECT_EQ(EncodeHiscores(world_), expected);
}

TEST_F(HiscoreFile, AShortOrUnreadableFileGivesTheDefaultsWithOneWarningAndStays) {
  const Bytes short_file(kHiscoreFileSize - 1, 0x11);
  Put(short_file);
  const std::string warning = Load();
  EXPECT_NE(warning.find("hiscore.dat"), std::string::npos);
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);
  EXPECT_EQ(world_.Hiscores[0][0].Value, 10000);
  EXPECT_EQ(Get(), short_file);

  std::remove(Path().c_str());
  ASSERT_EQ(::mkdir(Path().c_str(), 0755), 0);  // a folder cannot be read
  world_ = {};
  EXPECT_NE(Load().find("hiscore.dat"), std::string::npos);
  EXPECT_EQ(world_.Hiscores[2][0].Value, 20 * kMinute);
}

TEST_F(HiscoreFile, AFailedSaveIsReportedAndTheEntryStaysInTheTables) {
  HeadlessOptions options;
  options.work_dir = dir_ + "/missing-folder";
  platform_.emplace(options);
  SetDefaultHiscores(world_);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(Insert(1, 20000));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
  EXPECT_EQ(world_.Hiscores[0][0].Value, 20000);
}

}  // namespace
}  // namespace qlm
