// The display filled from the image archive the build makes, as the picture table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "display/picture_table.h"
#include "pictures.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/build_tree.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::Pixels;

// QLM_DATA_DIR wins over the data directory of the build tree. An empty result is only an
// expectation failure naming the path, so the empty bytes still go on to the caller.
std::vector<uint8_t> BuiltArchive() {
  const char* dir = std::getenv("QLM_DATA_DIR");
  const std::string path = (dir ? std::string(dir) : BuildDir() + "/data") + "/pic.dxg";
  std::vector<uint8_t> bytes = ReadBytes(path);
  EXPECT_FALSE(bytes.empty()) << path;
  return bytes;
}

// Counts the pixels that are not black. Right and Bottom are exclusive, and the box is not clipped
// here, so it has to lie on the surface.
int Lit(const Surface& s, TRect r) {
  int lit = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) lit += s.at(x, y) != 0;
  return lit;
}

// The archive is static and loaded once for the suite, while each test gets a platform and display
// of its own. The platform is declared before the display, which is constructed from it.
struct BuiltPictures : ::testing::Test {
  static void SetUpTestSuite() { images.Load(BuiltArchive(), "pic.dxg"); }

  // The surface as its pictures make it, each where the table puts it, and each showing
  // something there.
  static void ExpectMadeOf(const Surface& surface, int width, int height,
                           std::span<const Placement> placed) {
    // The sizes are asserted first, so a surface of the wrong size ends the check before any pixel
    // is read from it.
    ASSERT_EQ(surface.width(), width);
    ASSERT_EQ(surface.height(), height);
    Surface want = FilledSurface(width, height, 0);
    for (const Placement& p : placed) {
      // An unused placement has to be skipped before its number serves as an index.
      if (p.picture == kNoPicture) continue;
      const Surface& picture = images.Picture(static_cast<std::size_t>(p.picture)).picture;
      EXPECT_GT(Lit(surface, XYWH(p.x, p.y, picture.width(), picture.height())), 0)
          << kPictures[p.picture].name << " is blank";
      LoadImageInto(want, p.x, p.y, images.Picture(static_cast<std::size_t>(p.picture)));
    }
    // Comparing whole surfaces also catches stray pixels outside the pictures, where the wanted
    // surface stays black.
    EXPECT_TRUE(Pixels(surface) == Pixels(want));
  }

  static ImageArchive images;
  HeadlessPlatform platform;
  Display display{platform};
};

ImageArchive BuiltPictures::images;

// The same index reads the archive and the table, so this also ties the order of the one to the
// other.
TEST_F(BuiltPictures, EveryPictureHasTheSizeOfTheTable) {
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    SCOPED_TRACE(kPictures[i].name);
    const Surface& picture = images.Picture(i).picture;
    EXPECT_EQ(picture.width(), kPictures[i].width);
    EXPECT_EQ(picture.height(), kPictures[i].height);
  }
}

TEST_F(BuiltPictures, FillEverySurfaceAndTheMenuAtlas) {
  display.Initialize();
  display.RestoreSurfaces(images);
  // Slots count from 1 and the table from 0. They are checked before the atlas is made, because
  // slot 1 is the menu surface the atlas replaces.
  for (int n = 1; n <= int(std::size(kSurfaceContents)); ++n) {
    SCOPED_TRACE(n);
    const SurfaceContent& content = kSurfaceContents[n - 1];
    const Placement placed[] = {content.first, content.second};
    ExpectMadeOf(display.Slot(n), content.width, content.height, placed);
  }
  display.MakeMenuAtlas(images);
  ExpectMadeOf(display.MenuSurface, kMenuAtlasWidth, kMenuAtlasHeight, kMenuAtlas);
}

// Each slot with pictures is covered by them, once, edge to edge: a picture shorter than its
// slot would leave the sprites at its end blank.
TEST(PictureTable, ThePicturesOfASlotTileIt) {
  for (std::size_t n = 1; n <= std::size(kSurfaceContents); ++n) {
    SCOPED_TRACE(n);
    const SurfaceContent& content = kSurfaceContents[n - 1];
    if (content.first.picture == kNoPicture) continue;
    // One counter per pixel, row by row: in a slot 320 wide, the pixel at 3, 32 is counter 32 *
    // 320 + 3 = 10243.
    std::vector<int> cover(static_cast<std::size_t>(content.width * content.height));
    for (const Placement& p : {content.first, content.second}) {
      if (p.picture == kNoPicture) continue;
      const PictureSize& size = kPictures[p.picture];
      // Without these two checks a picture too wide would be counted in the next row, and one too
      // high would be counted past the end.
      ASSERT_LE(p.x + size.width, content.width) << size.name;
      ASSERT_LE(p.y + size.height, content.height) << size.name;
      for (int y = p.y; y < p.y + size.height; ++y)
        for (int x = p.x; x < p.x + size.width; ++x) ++cover[y * content.width + x];
    }
    // A gap leaves a 0 and an overlap makes a 2; either lowers the number of ones below the number
    // of pixels.
    EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), std::ssize(cover));
  }
}

}  // namespace
}  // namespace qlm
