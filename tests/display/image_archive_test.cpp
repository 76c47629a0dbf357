/*
 * Builds archives in memory, loads them and checks the pictures, keys and error texts that come
 * out. Bad data has to surface while loading, as a GameError that LoadError turns into its
 * message; a lookup that fails after a good load is a std::logic_error instead. The archives come
 * from GameImageArchive, which adds the game's remaining pictures to those a test supplies, so
 * that a load fails only for what the test damaged or left out.
 */
#include "display/image_archive.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/error.h"
#include "display/draw.h"
#include "display/picture_table.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::GameImageArchive;
using testing::MakePng;
using testing::OneColourPng;
using testing::TestImage;

// "ship" and "Rocket" at positions 0 and 1, then the rest of the game's pictures.
std::vector<uint8_t> TwoImages() {
  // A pixel is alpha, red, green and blue from the high byte down. Red grows with x and blue with
  // y, so swapped axes or channels would show: (2, 1) is 0xFFA000C8, red 160 and blue 200.
  return GameImageArchive({
      {"ship", MakePng(3, 2, [](int x, int y) { return 0xFF000000u | (x * 80) << 16 | y * 200; }),
       true, 0},
      {"Rocket", OneColourPng(4, 1, 0xFF0000), false, 0x00FF0000},
  });
}

TEST(ImageArchive, FindsImagesByNameAndPositionWithTheirKeys) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  const ArchiveImage& ship = archive.At(0);
  // The addresses are compared: both lookups must lead to the same stored image, not to equal
  // copies.
  EXPECT_EQ(&archive.Find("ship"), &ship);
  EXPECT_EQ(archive.At(1).name, "Rocket");
  EXPECT_TRUE(ship.transparent);
  EXPECT_FALSE(archive.Find("Rocket").transparent);
  // The colour is kept in 24 bits, and also for an image that is not transparent.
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
  archive.Load(GameImageArchive({{"glow", MakePng(3, 1,
                                                  [](int x, int) {
                                                    // The colour is white throughout, so only alpha can
                                                    // darken a pixel. Alpha 0x80 leaves 255 * 128 / 255
                                                    // = 128 in each channel, and alpha 0 gives black
                                                    // despite the white beneath it.
                                                    const uint32_t alpha[] = {0, 0x80, 0xFF};
                                                    return alpha[x] << 24 | 0xFFFFFFu;
                                                  })}}),
               "pic.dxg");
  const Surface& glow = archive.At(0).picture;
  EXPECT_EQ(glow.at(0, 0), 0);
  EXPECT_EQ(glow.at(1, 0), ToRgb565({128, 128, 128}));
  EXPECT_EQ(glow.at(2, 0), 0xFFFF);
}

// Returns the message of the GameError, or an empty string if the load went through. Any other
// exception escapes and fails the calling test.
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
  // A good picture goes first, so a message has to pick out the damaged one and not just the first
  // in the archive.
  return GameImageArchive({{"fine", OneColourPng(2, 2, 0x808080)}, {"radar", std::move(png)}});
}

// IHDR's width and height, big-endian, at bytes 16 and 20 of the PNG.
std::vector<uint8_t> WithSize(uint32_t w, uint32_t h) {
  std::vector<uint8_t> png = OneColourPng(2, 2, 0x808080);
  // The highest byte goes first: 100000 is 0x000186A0, stored as 00 01 86 A0. The header's
  // checksum stays as it was and no longer matches, yet the wide case expects the width in its
  // message.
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
  // The signature and IHDR take 33 bytes, and the next chunk's length and type 8 more, so the
  // damage starts in that chunk's data at byte 41. The last 16 bytes are spared: the closing IEND
  // chunk of 12 and the checksum before it.
  for (std::size_t i = 41; i + 16 < bad_data.size(); ++i) bad_data[i] ^= 0x5A;
  std::vector<uint8_t> wrong_magic = WithPng(good_png);
  wrong_magic[0] = 'X';

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    // Every one of these must occur in the message. The image is named only where the archive
    // itself could be read.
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

// The pictures are decoded side by side; of several damaged ones, the first is reported.
TEST(ImageArchive, TheFirstDamagedPictureIsTheOneReported) {
  // Which picture is reported must depend on its place in the archive and not on timing. The tiny
  // damaged ones at the end may fail while the 64 x 64 ones before them are still being decoded.
  std::vector<TestImage> images;
  for (int i = 0; i < 16; ++i)
    images.push_back({"fine" + std::to_string(i), OneColourPng(64, 64, 0x808080)});
  images.push_back({"radar", {1, 2, 3}});
  for (int i = 0; i < 16; ++i) images.push_back({"damaged" + std::to_string(i), {4, 5, 6}});
  const std::string error = LoadError(GameImageArchive(images));
  EXPECT_NE(error.find("\"radar\""), std::string::npos) << error;
}

TEST(ImageArchive, AFailedLoadKeepsWhatWasThere) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  // Taken from the archive, since it holds more than the two images named in TwoImages.
  const std::size_t loaded = archive.size();
  EXPECT_THROW(archive.Load(WithPng({}), "other.dxg"), GameError);
  // The second argument names a picture to leave out. This load fails because one is missing, the
  // one above because one cannot be decoded; neither may replace the loaded images.
  EXPECT_THROW(archive.Load(GameImageArchive({}, "radar"), "other.dxg"), GameError);
  EXPECT_EQ(archive.size(), loaded);
  EXPECT_EQ(archive.At(0).name, "ship");
}

TEST(ImageArchive, AnArchiveWithoutAPictureOfTheGameIsBadData) {
  // The entries before kPicturesByPosition are found by place, whatever their names, so leaving
  // out a name says nothing about them.
  for (std::size_t i = kPicturesByPosition; i < std::size(kPictures); ++i) {
    const std::string name(kPictures[i].name);
    EXPECT_EQ(LoadError(GameImageArchive({}, name)), "pic.dxg: no image \"" + name + "\"");
  }
  // Names match exactly.
  EXPECT_EQ(LoadError(GameImageArchive({{"rocket", OneColourPng(1, 1, 0)}}, "Rocket")),
            "pic.dxg: no image \"Rocket\"");
}

// Once loaded, the archive holds whatever the game asks for: any other name or position is a
// fault of the program, which the frame loop does not swallow as bad data.
TEST(ImageArchive, LookingUpAnImageItLacksIsAProgramFaultNamingIt) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  // Runs one lookup and returns the text of its std::logic_error. A lookup that succeeds gives an
  // empty string, which matches none of the expected messages.
  const auto message = [&](auto lookup) {
    try {
      lookup();
    } catch (const std::logic_error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([&] { archive.Find("rocket"); }), "pic.dxg: no image \"rocket\"");
  // The first position that is not valid, so an off-by-one in the bounds check would show.
  const std::size_t past_the_end = archive.size();
  EXPECT_EQ(message([&] { archive.At(past_the_end); }),
            "pic.dxg: no image at position " + std::to_string(past_the_end));
}

TEST(ImageArchive, TakesTheGamesPicturesByPositionOrByNameAsTheTableSays) {
  ImageArchive archive;
  archive.Load(TwoImages(), "pic.dxg");
  EXPECT_EQ(archive.Picture(kShipSpritesPosition).name, "ship");
  // An entry taken by position ignores the name: the image at position 1 is called "Rocket" here
  // and is still the one returned.
  EXPECT_EQ(archive.Picture(kStarsPosition).name, "Rocket");
  for (std::size_t i = kPicturesByPosition; i < std::size(kPictures); ++i)
    EXPECT_EQ(archive.Picture(i).name, kPictures[i].name);
  // The index counts entries of the table, so its length is the first one out of range.
  EXPECT_THROW(archive.Picture(std::size(kPictures)), std::logic_error);
}

// LoadImageInto keys by the image's own colour when the image is transparent, and copies
// every pixel when it is not; it clips like DrawImage.
TEST(ImageArchive, LoadImageIntoUsesTheImagesFlagAndColour) {
  ImageArchive archive;
  archive.Load(
      GameImageArchive(
          {{"red keyed", MakePng(2, 1, [](int x, int) { return x ? 0xFFFF0000u : 0xFF00FF00u; }),
            true, 0xFF0000},
           {"black opaque", OneColourPng(2, 1, 0), false, 0},
           {"black keyed", OneColourPng(2, 1, 0), true, 0}}),
      "pic.dxg");
  // The fill is none of the colours in the images, so a pixel still holding 0x1234 was skipped and
  // not drawn.
  Surface s = FilledSurface(3, 3, 0x1234);
  LoadImageInto(s, 0, 0, archive.Find("red keyed"));
  LoadImageInto(s, 0, 1, archive.Find("black opaque"));
  LoadImageInto(s, 0, 2, archive.Find("black keyed"));
  // Two columns wide at column 2 of a 3 wide surface, so one column fits.
  LoadImageInto(s, 2, 2, archive.Find("black opaque"));  // clipped to one pixel
  EXPECT_EQ(s.at(0, 0), ToRgb565({0, 255, 0}));
  // The red pixel equals the image's key and is left out, while the green one beside it is drawn.
  EXPECT_EQ(s.at(1, 0), 0x1234);
  EXPECT_EQ(s.at(0, 1), 0);
  EXPECT_EQ(s.at(1, 1), 0);
  EXPECT_EQ(s.at(0, 2), 0x1234);
  EXPECT_EQ(s.at(2, 2), 0);
}

}  // namespace
}  // namespace qlm
