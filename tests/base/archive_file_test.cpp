#include "base/archive_file.h"

#include <gtest/gtest.h>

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
  huge_count[8] = 0xFF, huge_count[9] = 0xFF, huge_count[10] = 0xFF, huge_count[11] = 0x7F;
  auto long_payload = good;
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

}  // namespace
}  // namespace qlm
