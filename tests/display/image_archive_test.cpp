#include "display/image_archive.h"

#include <gtest/gtest.h>

#include <string>

#include "base/error.h"
#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::MakeImageArchive;
using testing::MakePng;
using testing::OneColourPng;
using testing::TestImage;

std::vector<uint8_t> TwoImages() {
  return MakeImageArchive({
      {"ship", MakePng(3, 2, [](int x, int y) { return 0xFF000000u | (x * 80) << 16 | y * 200; }),
       true, 0},
      {"Rocket", OneColourPng(4, 1, 0xFF0000), false, 0x00FF0000},
  });
}

TEST(ImageArchive, FindsImagesByNameAndPositionWithTheirKeys) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  ASSERT_EQ(archive.size(), 2u);
  const ArchiveImage& ship = archive.At(0);
  EXPECT_EQ(&archive.Find("ship"), &ship);
  EXPECT_EQ(archive.At(1).name, "Rocket");
  EXPECT_TRUE(ship.transparent);
  EXPECT_FALSE(archive.Find("Rocket").transparent);
  EXPECT_EQ(archive.Find("Rocket").transparent_colour, 0xFF0000u);
  ASSERT_EQ(ship.picture.width(), 3);
  ASSERT_EQ(ship.picture.height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(ship.picture.at(x, y), ToRgb565({uint8_t(x * 80), 0, uint8_t(y * 200)}));
}

// Partly transparent pixels come out as if laid over black.
TEST(ImageArchive, AlphaIsLaidOverBlack) {
  ImageArchive archive;
  archive.Load(MakeImageArchive({{"glow", MakePng(3, 1,
                                                  [](int x, int) {
                                                    const uint32_t alpha[] = {0, 0x80, 0xFF};
                                                    return alpha[x] << 24 | 0xFFFFFFu;
                                                  })}}),
               "pic.dxg");
  const Surface& glow = archive.At(0).picture;
  EXPECT_EQ(glow.at(0, 0), 0);
  EXPECT_EQ(glow.at(1, 0), ToRgb565({128, 128, 128}));
  EXPECT_EQ(glow.at(2, 0), 0xFFFF);
}

std::string LoadError(const std::vector<uint8_t>& bytes) {
  try {
    ImageArchive archive;
    archive.Load(bytes, "pic.dxg");
  } catch (const GameError& error) {
    return error.what();
  }
  return "";
}

std::vector<uint8_t> WithPng(std::vector<uint8_t> png) {
  return MakeImageArchive({{"fine", OneColourPng(2, 2, 0x808080)}, {"radar", std::move(png)}});
}

// IHDR's width and height, big-endian, at bytes 16 and 20 of the PNG.
std::vector<uint8_t> WithSize(uint32_t w, uint32_t h) {
  std::vector<uint8_t> png = OneColourPng(2, 2, 0x808080);
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = uint8_t(w >> (24 - 8 * i));
    png[20 + i] = uint8_t(h >> (24 - 8 * i));
  }
  return png;
}

TEST(ImageArchive, EveryFailureNamesTheFileAndTheImage) {
  const std::vector<uint8_t> good_png = OneColourPng(2, 2, 0x808080);
  std::vector<uint8_t> bad_crc = good_png;
  bad_crc[29] ^= 0xFF;  // IHDR's checksum
  std::vector<uint8_t> bad_data = good_png;
  for (std::size_t i = 41; i + 16 < bad_data.size(); ++i) bad_data[i] ^= 0x5A;
  std::vector<uint8_t> wrong_magic = WithPng(good_png);
  wrong_magic[0] = 'X';

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::string> named;
  } cases[] = {
      {"not an archive", wrong_magic, {"pic.dxg"}},
      {"cut short",
       std::vector<uint8_t>(wrong_magic.begin(), wrong_magic.begin() + 20),
       {"pic.dxg"}},
      {"empty picture", WithPng({}), {"pic.dxg", "\"radar\""}},
      {"not a PNG",
       WithPng({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
       {"pic.dxg", "\"radar\""}},
      {"PNG cut short",
       WithPng(std::vector<uint8_t>(good_png.begin(), good_png.begin() + good_png.size() / 2)),
       {"pic.dxg", "\"radar\""}},
      {"damaged header", WithPng(bad_crc), {"pic.dxg", "\"radar\""}},
      {"damaged pixels", WithPng(bad_data), {"pic.dxg", "\"radar\""}},
      {"absurdly wide", WithPng(WithSize(100000, 2)), {"pic.dxg", "\"radar\"", "100000"}},
      {"absurdly tall", WithPng(WithSize(2, 0x7FFFFFFF)), {"pic.dxg", "\"radar\""}},
      {"no pixels", WithPng(WithSize(0, 2)), {"pic.dxg", "\"radar\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = LoadError(c.bytes);
    ASSERT_FALSE(error.empty());
    for (const std::string& name : c.named) EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

TEST(ImageArchive, AFailedLoadKeepsWhatWasThere) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  EXPECT_THROW(archive.Load(WithPng({}), "other.dxg"), GameError);
  EXPECT_EQ(archive.size(), 2u);
}

TEST(ImageArchive, MissingImagesNameTheFileAndTheImage) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  const auto message = [&](auto lookup) {
    try {
      lookup();
    } catch (const GameError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  const std::string by_name = message([&] { archive.Find("rocket"); });  // names match exactly
  EXPECT_NE(by_name.find("pic.dxg"), std::string::npos) << by_name;
  EXPECT_NE(by_name.find("\"rocket\""), std::string::npos) << by_name;
  const std::string by_position = message([&] { archive.At(2); });
  EXPECT_NE(by_position.find("pic.dxg"), std::string::npos) << by_position;
  EXPECT_NE(by_position.find("2"), std::string::npos) << by_position;
}

// LoadImageInto keys by the image's own colour when the image is transparent, and copies
// every pixel when it is not; it clips like DrawImage.
TEST(ImageArchive, LoadImageIntoUsesTheImagesFlagAndColour) {
  ImageArchive archive;
  archive.Load(
      MakeImageArchive(
          {{"red keyed", MakePng(2, 1, [](int x, int) { return x ? 0xFFFF0000u : 0xFF00FF00u; }),
            true, 0xFF0000},
           {"black opaque", OneColourPng(2, 1, 0), false, 0},
           {"black keyed", OneColourPng(2, 1, 0), true, 0}}),
      "pic.dxg");
  Surface s = FilledSurface(3, 3, 0x1234);
  LoadImageInto(s, 0, 0, archive.Find("red keyed"));
  LoadImageInto(s, 0, 1, archive.Find("black opaque"));
  LoadImageInto(s, 0, 2, archive.Find("black keyed"));
  LoadImageInto(s, 2, 2, archive.Find("black opaque"));  // clipped to one pixel
  EXPECT_EQ(s.at(0, 0), ToRgb565({0, 255, 0}));
  EXPECT_EQ(s.at(1, 0), 0x1234);
  EXPECT_EQ(s.at(0, 1), 0);
  EXPECT_EQ(s.at(1, 1), 0);
  EXPECT_EQ(s.at(0, 2), 0x1234);
  EXPECT_EQ(s.at(2, 2), 0);
}

}  // namespace
}  // namespace qlm
