/*
 * Checks the display on a headless platform, with an archive made in memory in place of the built
 * one. Each test starts from a display not yet initialised, calls Initialize and mostly
 * RestoreSurfaces, then compares surfaces pixel by pixel with ones painted from the expected
 * placements. Since each picture has its own colour, a picture in the wrong slot or place shows up
 * as a difference.
 */
#include "display/display.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/error.h"
#include "display/draw.h"
#include "display/picture_table.h"
#include "pictures.h"
#include "platform/headless/headless_platform.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::MakeImageArchive;
using testing::OneColourPng;
using testing::Pixels;

// Picture i of the table, 4 x 3 in a colour of its own.
Rgb RgbOf(int picture) { return {uint8_t(8 + 8 * picture), uint8_t(255 - 8 * picture), 99}; }
// Picture 2, for example, is 24, 239, 99 before conversion. Neighbours differ by 8 in red and
// green, enough to stay apart in the fewer bits of RGB565.
uint16_t ColourOf(int picture) { return ToRgb565(RgbOf(picture)); }

// Every picture of the table; those taken by position go by other names than the table's.
ImageArchive Pictures() {
  std::vector<testing::TestImage> images;
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    // With these names a lookup by the table's name would find nothing, so the pictures can only
    // arrive by their index.
    const std::string name = i < kPicturesByPosition ? "player " + std::to_string(i)
                                                     : std::string(kPictures[i].name);
    const Rgb c = RgbOf(static_cast<int>(i));
    // The colour is packed as red, green, blue from the high byte down: picture 0 is 8, 255, 99,
    // or 0x08FF63.
    images.push_back({name, OneColourPng(4, 3, uint32_t(c.r) << 16 | c.g << 8 | c.b)});
  }
  ImageArchive archive;
  archive.Load(MakeImageArchive(images), "pic.dxg");
  return archive;
}

struct DisplayTest : ::testing::Test {
  HeadlessPlatform platform;
  Display display{platform};
  ImageArchive pictures = Pictures();
};

// Each picture sits at its place on a black surface of its size.
void ExpectContent(const Surface& surface, int width, int height,
                   std::initializer_list<Placement> placed) {
  ASSERT_EQ(surface.width(), width);
  ASSERT_EQ(surface.height(), height);
  EXPECT_EQ(surface.transparent_colour, 0);
  Surface want = FilledSurface(width, height, 0);
  for (const Placement& p : placed) {
    // The 4 x 3 here has to match the size Pictures() gives its images, not the sizes in the
    // table.
    if (p.picture != kNoPicture) FillRect(want, XYWH(p.x, p.y, 4, 3), ColourOf(p.picture));
  }
  EXPECT_EQ(Pixels(surface), Pixels(want));
}

TEST_F(DisplayTest, FillsTheSurfacesInSlotOrder) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    const SurfaceContent& content = kSurfaceContents[n - 1];
    ExpectContent(display.Slot(n), content.width, content.height,
                  {content.first, content.second});
  }
  // The loop compares contents only; these two pin the ends of the slot order to named surfaces,
  // and the throws pin its bounds.
  EXPECT_EQ(&display.Slot(1), &display.MenuSurface);
  EXPECT_EQ(&display.Slot(25), &display.TableSurface);
  EXPECT_THROW(display.Slot(0), std::out_of_range);
  EXPECT_THROW(display.Slot(26), std::out_of_range);
}

// The ship sprites and the stars by position, whatever their names; the sparks under the
// invulnerability orb.
TEST_F(DisplayTest, NamedSurfacesHoldTheirPictures) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  ExpectContent(display.ShipSpriteSurface, 64, 384, {{kShipSpritesPosition}});
  ExpectContent(display.StarSurface, 48, 32, {{kStarsPosition}});
  ExpectContent(display.GodmodeSurface, 320, 64,
                {{PictureNamed("godmode")}, {PictureNamed("funken"), 0, 32}});
  ExpectContent(display.ShotHeadSurface, 64, 16, {{PictureNamed("rakete")}});
  ExpectContent(display.UpgradeSurface, 480, 32, {{PictureNamed("Rocket")}});
}

TEST_F(DisplayTest, TheMenuAtlasReplacesTheIntroCanvasUntilTheNextRestore) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  // White left anywhere outside the atlas pictures would fail the comparison below, so making the
  // atlas has to clear the surface as well as resize it.
  FillSurface(display.MenuSurface, 0xFFFF);  // the intro draws on it
  display.MakeMenuAtlas(pictures);
  ExpectContent(display.MenuSurface, 480, 880,
                {{PictureNamed("menbutt"), 0, 0},
                 {PictureNamed("menbutt2"), 0, 300},
                 {PictureNamed("skala"), 0, 600},
                 {PictureNamed("title"), 0, 700}});
  // Restoring brings back both the 640 x 480 size and the black, with no atlas picture left.
  display.RestoreSurfaces(pictures);
  ExpectContent(display.MenuSurface, 640, 480, {});
}

// Black is left out of keyed copies from every surface, the intro canvas included.
TEST_F(DisplayTest, EverySurfaceIsKeyedByBlack) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    Surface& surface = display.Slot(n);
    // One lit and one black pixel are written over whatever the slot holds, so the blit shows both
    // cases: 0x7777 is copied, and the black one leaves the target's 0x1234.
    surface.row(0)[0] = 0x7777;
    surface.row(0)[1] = 0;
    Surface target = FilledSurface(2, 1, 0x1234);
    BlitFast(target, 0, 0, surface, XYWH(0, 0, 2, 1), Copy::kKeyed);
    EXPECT_EQ(target.at(0, 0), 0x7777);
    EXPECT_EQ(target.at(1, 0), 0x1234);
  }
}

TEST_F(DisplayTest, DrawsOnlyWhileInitialisedAndThePlatformCan) {
  EXPECT_FALSE(display.CanDraw());
  display.Initialize();
  EXPECT_TRUE(display.CanDraw());
  platform.set_can_draw(false);
  EXPECT_FALSE(display.CanDraw());
  platform.set_can_draw(true);
  // The platform can draw again by now, so the refusal that follows comes from the display alone.
  // Its slots can still be reached but are empty.
  display.Finalize();
  EXPECT_FALSE(display.CanDraw());
  EXPECT_EQ(display.Slot(5).width(), 0);
}

TEST_F(DisplayTest, PresentHandsOverTheBackBuffer) {
  display.Present();  // nothing to hand over yet
  EXPECT_EQ(platform.presented_frames(), 0);
  display.Initialize();
  ASSERT_EQ(display.BackBuffer.width(), 640);
  ASSERT_EQ(display.BackBuffer.height(), 480);
  // Marking the first and last pixels shows that the frame runs from the top row down without
  // padding: the last one is 479 * 640 + 639 = 307199.
  display.BackBuffer.row(0)[0] = 1;
  display.BackBuffer.row(479)[639] = 2;
  display.Present();
  ASSERT_EQ(platform.LastFrame().size(), 640u * 480u);
  EXPECT_EQ(platform.LastFrame().front(), 1);
  EXPECT_EQ(platform.LastFrame().back(), 2);
  EXPECT_EQ(platform.presented_frames(), 1);
  // After Finalize, Present hands over nothing, so the count stays at 1.
  display.Finalize();
  display.Present();
  EXPECT_EQ(platform.presented_frames(), 1);
}

}  // namespace
}  // namespace qlm
