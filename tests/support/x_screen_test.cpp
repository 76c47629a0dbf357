// x_screen's measures hold the figures ImageMagick gave for the same pixels, on which the
// real-window tests' thresholds were set: compare -fuzz 10%, -colorspace gray, -threshold 5%
// and -sample.
#include <gtest/gtest.h>

#include "x_screen_measures.h"

namespace x_screen {
namespace {

// Feeds the measures small pictures built in memory and holds the results to fixed figures, so no
// X display or picture file is needed. Filled makes a picture of one colour, and several tests
// then change single pixels by index, y * width + x, and measure again. A rectangle given in
// braces is x, y, w, h, while the text form ParseRect takes puts width and height first.
Picture Filled(int width, int height, uint32_t pixel) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, pixel)};
}

uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r << 16 | g << 8 | b); }

TEST(XScreenMeasures, AChannelDiffersBeyondTenPercentOfItsRange) {
  // The cases sit on both sides of kFuzz: a step of 25 (100 to 125) is alike, 26 (100 to 126 or
  // 74) is not. Each channel is held to the limit by itself, so three channels off by 25 still
  // count as alike.
  struct Case {
    uint32_t a, b;
    bool alike;
  } cases[] = {
      {Rgb(100, 100, 100), Rgb(125, 100, 100), true},
      {Rgb(100, 100, 100), Rgb(126, 100, 100), false},
      {Rgb(100, 100, 100), Rgb(74, 100, 100), false},
      {Rgb(100, 100, 100), Rgb(100, 126, 100), false},
      {Rgb(100, 100, 100), Rgb(100, 100, 126), false},
      {Rgb(100, 100, 100), Rgb(125, 125, 125), true},
      {Rgb(100, 100, 100), Rgb(120, 120, 100), true},
      {Rgb(255, 255, 255), Rgb(229, 255, 255), false},
  };
  for (const Case& c : cases) {
    Picture a = Filled(1, 1, c.a), b = Filled(1, 1, c.b);
    EXPECT_EQ(Differing(a, b, {0, 0, 1, 1}, "the pixel"), c.alike ? 0 : 1)
        << std::hex << c.a << " against " << c.b;
  }
}

TEST(XScreenMeasures, DifferingCountsOnlyTheRegion) {
  Picture a = Filled(4, 4, 0), b = Filled(4, 4, 0);
  // In a picture four wide, the indices 0, 5 and 15 are (0,0), (1,1) and (3,3); the middle
  // rectangle covers columns and rows 1 to 2 and so holds just the second.
  b.pixels[0] = b.pixels[5] = b.pixels[15] = Rgb(255, 255, 255);
  EXPECT_EQ(Differing(a, b, {0, 0, 4, 4}, "all"), 3);
  EXPECT_EQ(Differing(a, b, {1, 1, 2, 2}, "the middle"), 1);
  // 2 + 3 = 5 passes the width of 4: the rectangle is refused, not cut to the picture.
  EXPECT_THROW(Differing(a, b, {2, 2, 3, 3}, "past the edge"), std::runtime_error);
}

TEST(XScreenMeasures, BrightnessIsRec709LumaAsImageMagickGivesIt) {
  struct Case {
    uint32_t pixel;
    double percent;
  } cases[] = {{Rgb(255, 0, 0), 21.265},      {Rgb(0, 255, 0), 71.516},
               {Rgb(0, 0, 255), 7.21904},     {Rgb(128, 0, 0), 10.6752},
               {Rgb(128, 128, 128), 50.1961}, {Rgb(10, 10, 10), 3.92157}};
  // The tolerance is finer than one 16-bit step (100 / 65535, about 0.0015 %), so the rounding
  // counts too: red 128 gives 6995.53, kept as 6996, which is 10.6752 %.
  for (const Case& c : cases)
    EXPECT_NEAR(BrightestPercent(Filled(1, 1, c.pixel), {0, 0, 1, 1}, "the pixel"), c.percent, 1e-3)
        << std::hex << c.pixel;
  Picture bar = Filled(3, 2, 0);
  // Index 4 is (1,1), in the lower row, so the top row alone stays black.
  bar.pixels[4] = Rgb(0, 255, 0);
  EXPECT_NEAR(BrightestPercent(bar, {0, 0, 3, 2}, "the bar"), 71.516, 1e-3);
  EXPECT_EQ(BrightestPercent(bar, {0, 0, 3, 1}, "its top"), 0);
}

TEST(XScreenMeasures, APixelIsLitAboveFivePercent) {
  Picture p = Filled(2, 2, Rgb(12, 12, 12));  // 4.7 %
  EXPECT_EQ(LitPercent(p), 0);
  // The limit is 0.05 * 65535 = 3276.75: grey 12 gives 12 * 257 = 3084 and stays dark, grey 13
  // gives 3341 and is lit, one pixel of four.
  p.pixels[3] = Rgb(13, 13, 13);  // 5.1 %
  EXPECT_EQ(LitPercent(p), 25);
}

TEST(XScreenMeasures, TheFrameIsSampledUnderEachPixelsCentre) {
  // Each screen pixel names its place: x above the low ten bits, y in them.
  Picture screen{1280, 720, {}};
  // y stays below 720 and so fits in ten bits; a taller screen than 1024 would run into x.
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) screen.pixels.push_back(static_cast<uint32_t>(x << 10 | y));
  Picture frame = SampleFrame(screen, {160, 0, 960, 720});  // 1.5 screen pixels a frame pixel
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 480);
  struct Case {
    int x, y, screen_x, screen_y;
  } cases[] = {{0, 0, 160, 0}, {1, 1, 162, 2}, {2, 2, 163, 3}, {639, 479, 1119, 719}};
  // Column 1 is taken from 160 + 3 * 960 / 1280 = 162 in whole numbers, so screen column 161 is
  // skipped; the last, 639, lands on 1119, inside the rectangle's edge at 1120.
  for (const Case& c : cases) {
    EXPECT_EQ(frame.at(c.x, c.y) >> 10, static_cast<uint32_t>(c.screen_x)) << c.x;
    EXPECT_EQ(frame.at(c.x, c.y) & 1023, static_cast<uint32_t>(c.screen_y)) << c.y;
  }
}

TEST(XScreenMeasures, APixelUnlikeItsSquareIsCounted) {
  Picture p = Filled(6, 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) p.pixels[y * 6 + x] = Rgb(x / 2 * 80, y / 2 * 80, 0);
  EXPECT_EQ(UnlikeTheirSquare(p, {0, 0, 6, 4}, 2, "sharp"), 0);
  // Shifted by one column, each square straddles two colours, and its left column differs from its
  // middle.
  EXPECT_GT(UnlikeTheirSquare(p, {1, 0, 4, 4}, 2, "a pixel off"), 0);
  p.pixels[0] = Rgb(1, 0, 0);  // a corner of its square
  EXPECT_EQ(UnlikeTheirSquare(p, {0, 0, 6, 4}, 2, "one soft"), 1);
  p.pixels[0] = 0;
  p.pixels[1 * 6 + 1] = Rgb(1, 0, 0);  // the square's middle, which -sample keeps
  // The middle is the pixel compared against, so changing it makes the other three of its square
  // unlike; the same change in a corner counts once.
  EXPECT_EQ(UnlikeTheirSquare(p, {0, 0, 6, 4}, 2, "the middle soft"), 3);
  EXPECT_THROW(UnlikeTheirSquare(p, {0, 0, 5, 4}, 2, "half a square"), std::runtime_error);
}

TEST(XScreenMeasures, ARectangleIsWidthHeightAndPlace) {
  Rect r = ParseRect("53x49+112+343");
  EXPECT_EQ(r.w, 53);
  EXPECT_EQ(r.h, 49);
  EXPECT_EQ(r.x, 112);
  EXPECT_EQ(r.y, 343);
  // Too few numbers, a trailing character, a negative width and plain text: each must throw rather
  // than give a half-filled rectangle.
  for (const char* wrong : {"53x49", "53x49+112+343x", "-1x2+0+0", "a rectangle"})
    EXPECT_THROW(ParseRect(wrong), std::runtime_error) << wrong;
}

}  // namespace
}  // namespace x_screen
