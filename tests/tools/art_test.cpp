// The image archive as the build makes it: every picture the game asks for, in its place and at
// its size, drawn the same on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/archive_file.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

struct Expected {
  const char* name;
  uint32_t width;
  uint32_t height;
};

// Positions 0 and 1 are fixed; the rest are found by name.
constexpr Expected kImages[] = {
    {"ships", 64, 384},     {"stars", 48, 32},       {"shipgr", 160, 960},
    {"shield", 512, 384},   {"godmode", 320, 32},    {"funken", 320, 32},
    {"firstaid", 288, 64},  {"beamer", 480, 120},    {"Schwaden", 192, 32},
    {"Rocket", 480, 32},    {"alien", 320, 320},     {"blitz", 256, 64},
    {"cursor", 32, 32},     {"icons", 384, 128},     {"buttons", 250, 528},
    {"explosion", 1408, 128}, {"radar", 216, 216},   {"speedo", 128, 64},
    {"asteroid", 2000, 100}, {"rakete", 64, 16},     {"sterndi", 168, 24},
    {"Leuchte", 160, 64},   {"funky", 352, 32},      {"digi", 220, 64},
    {"table", 484, 80},     {"menbutt", 400, 300},   {"menbutt2", 400, 300},
    {"skala", 176, 45},     {"title", 480, 180},     {"surround", 400, 120},
    {"introblitz", 640, 480}, {"ranking", 420, 260}, {"scoring", 420, 100},
};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

TEST(ImageArchive, HoldsEveryPictureInOrderAtItsSize) {
  const auto entries = ReadArchive(ReadBytes(QLM_BINARY_DIR "/data/pic.dxg"),
                                   kImageArchiveLayout, "pic.dxg");
  ASSERT_EQ(entries.size(), std::size(kImages));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ArchiveEntry& e = entries[i];
    EXPECT_EQ(e.name, kImages[i].name) << "position " << i;
    // Every picture is keyed on black.
    EXPECT_EQ(e.attributes, (std::vector<uint8_t>{1, 0, 0, 0, 0})) << e.name;
    ASSERT_GE(e.payload.size(), 24u) << e.name;
    EXPECT_EQ(std::string(e.payload.begin() + 12, e.payload.begin() + 16), "IHDR") << e.name;
    EXPECT_EQ(BigEndian(&e.payload[16]), kImages[i].width) << e.name;
    EXPECT_EQ(BigEndian(&e.payload[20]), kImages[i].height) << e.name;
  }
}

TEST(ImageArchive, IsDrawnTheSameOnEveryRun) {
  const fs::path dir = fs::path(testing::TempDir()) / "art_again";
  fs::remove_all(dir);
  const std::string command = "'" QLM_BINARY_DIR "/quillomar-art' '" + dir.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const fs::path built = QLM_BINARY_DIR "/gen/art";
  EXPECT_EQ(ReadBytes(dir / "manifest.txt"), ReadBytes(built / "manifest.txt"));
  for (const Expected& image : kImages) {
    const std::string file = std::string(image.name) + ".png";
    EXPECT_EQ(ReadBytes(dir / file), ReadBytes(built / file)) << file;
  }
  fs::remove_all(dir);
}

TEST(ImageArchive, ContactSheetIsWritten) {
  const fs::path sheet = fs::path(testing::TempDir()) / "art_sheet.png";
  fs::remove(sheet);
  const std::string command = "'" QLM_BINARY_DIR "/quillomar-art' --sheet '" + sheet.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto bytes = ReadBytes(sheet);
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_GE(BigEndian(&bytes[16]), 2000u);  // wide enough for the asteroid strip
  fs::remove(sheet);
}

}  // namespace
}  // namespace qlm
