/*
 * Writes a small archive, reads it back, then damages copies of it and checks the text of the
 * GameError that ReadArchive throws. The damage is done at fixed byte offsets, so the tests depend
 * on the exact names and sizes in TwoEntries: changing an entry there moves the bytes that the
 * later tests overwrite.
 */
#include "base/archive_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/error.h"

namespace qlm {
namespace {

std::vector<uint8_t> TwoEntries() {
  const std::vector<ArchiveEntry> entries = {
      {"laser", {4}, {1, 2, 3}},
      {"intro", {2}, {}},
  };
  return WriteArchive(entries, kWaveArchiveLayout);
}

TEST(ArchiveFile, RoundTripsNamesAttributesAndPayloads) {
  const auto entries = ReadArchive(TwoEntries(), kWaveArchiveLayout, "sounds.dxw");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "laser");
  EXPECT_EQ(entries[0].attributes, std::vector<uint8_t>{4});
  EXPECT_EQ(entries[0].payload, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(entries[1].name, "intro");
  EXPECT_TRUE(entries[1].payload.empty());
}

// Gives an empty string when the archive is read without an error; the searches for expected text
// then fail, so a missed fault cannot pass.
std::string ErrorOf(const std::vector<uint8_t>& bytes, const ArchiveLayout& layout) {
  try {
    ReadArchive(bytes, layout, "sounds.dxw");
  } catch (const GameError& error) {
    return error.what();
  }
  return "";
}

TEST(ArchiveFile, DamagedArchivesNameTheFileAndTheEntry) {
  const std::vector<uint8_t> good = TwoEntries();
  auto huge_count = good;
  // The count is stored lowest byte first, so this makes it 0x7FFFFFFF entries.
  huge_count[8] = 0xFF, huge_count[9] = 0xFF, huge_count[10] = 0xFF, huge_count[11] = 0x7F;
  auto long_payload = good;
  // Byte 19: 8 of header, 4 of count, 1 of name length, 5 of "laser" and 1 attribute. 200 replaces
  // the true length 3 and exceeds what is left of the file.
  long_payload[8 + 4 + 1 + 5 + 1] = 200;  // laser's data length

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const ArchiveLayout* layout;
    const char* expected;
  } cases[] = {
      {"empty", {}, &kWaveArchiveLayout, "sounds.dxw: the header runs past the end"},
      {"other kind", good, &kImageArchiveLayout, "not an archive of this kind"},
      {"cut in the count", {good.begin(), good.begin() + 10}, &kWaveArchiveLayout, "entry count"},
      {"count beyond the file", huge_count, &kWaveArchiveLayout, "entry count exceeds"},
      {"payload past the end", long_payload, &kWaveArchiveLayout, "#0 \"laser\": the data runs past"},
      {"cut in the second entry", {good.begin(), good.end() - 3}, &kWaveArchiveLayout,
       "#1 \"intro\""},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.bytes, *c.layout);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find("sounds.dxw"), std::string::npos) << c.what;
  }
}

// A damaged name length takes the bytes after the name into it, NUL and control bytes too: the
// message shows them escaped, closes its quote, says what is wrong, and stays short.
TEST(ArchiveFile, ADamagedNameIsQuotedSafelyInTheMessage) {
  auto swallowing = TwoEntries();
  // The name takes four bytes too many, so the fields after it are read four bytes late and the
  // payload's 1, 2, 3 land in the data length.
  swallowing[12] = 9;  // "laser", its attribute and three bytes of its length
  auto long_name = swallowing;
  long_name[12] = 255;
  // Padding lets the 255-byte name fit in the file, so reading fails after it; the filler needs
  // escaping, which tests the limit on the message's length.
  long_name.resize(1024, 0xE9);
  for (const auto& bytes : {swallowing, long_name}) {
    const std::string error = ErrorOf(bytes, kWaveArchiveLayout);
    SCOPED_TRACE(error);
    EXPECT_TRUE(
        std::all_of(error.begin(), error.end(), [](char c) { return c >= 0x20 && c < 0x7F; }));
    EXPECT_NE(error.find("runs past the end of the file"), std::string::npos);
    EXPECT_LT(error.size(), 200u);
  }
  EXPECT_NE(ErrorOf(swallowing, kWaveArchiveLayout).find("#0 \"laser\\x04\\x03\\x00\\x00\": "),
            std::string::npos);
}

}  // namespace
}  // namespace qlm
