/*
 * Checks that ReadPngSize takes the size from a PNG's first 24 bytes and gives none when they are
 * wrong or too few.
 */
#include "base/png_header.h"

#include <gtest/gtest.h>

#include <vector>

namespace qlm {
namespace {

// The signature and an IHDR chunk of a 640 x 480 picture, as every PNG begins.
std::vector<uint8_t> Header() {
  // Sizes are stored highest byte first: 0x0280 is 640 and 0x01E0 is 480.
  return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
          0,    0,   2,   0x80, 0,   0,    1,    0xE0};
}

TEST(PngHeader, GivesTheSizeFromTheHeaderChunk) {
  const std::optional<PngSize> size = ReadPngSize(Header());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 640u);
  EXPECT_EQ(size->height, 480u);
}

TEST(PngHeader, AnythingElseHasNoSize) {
  std::vector<uint8_t> wrong_signature = Header();
  wrong_signature[1] = 'J';
  std::vector<uint8_t> other_chunk = Header();
  other_chunk[12] = 'i';
  std::vector<uint8_t> cut_short = Header();
  // 23 bytes are left, one short of the full height.
  cut_short.pop_back();
  for (const auto& bytes : {wrong_signature, other_chunk, cut_short, std::vector<uint8_t>{}})
    EXPECT_FALSE(ReadPngSize(bytes));
}

}  // namespace
}  // namespace qlm
