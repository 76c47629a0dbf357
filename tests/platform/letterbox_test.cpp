#include "platform/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace qlm {
namespace {

constexpr PixelRect kWholeFrame{0, 0, kScreenWidth, kScreenHeight};
constexpr PixelRect kInner{100, 50, 440, 380};  // frame pixels 100..539 and 50..429

std::string Text(const PixelRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

TEST(Letterbox, PutsTheFrameRectangleWhereTheWindowShowsIt) {
  const struct {
    const char* what;
    PixelRect frame_rect;
    Extent window;
    PixelRect expected;
  } cases[] = {
      {"the frame's own size", kInner, {640, 480}, kInner},
      {"twice the size", kInner, {1280, 960}, {200, 100, 880, 760}},
      {"a wide screen: bars left and right", kWholeFrame, {1920, 1080}, {240, 0, 1440, 1080}},
      {"a wide screen, edges rounded inwards", kInner, {1920, 1080}, {465, 113, 990, 855}},
      {"a square window: bars above and below", kWholeFrame, {800, 800}, {0, 100, 800, 600}},
      {"a square window, inner", kInner, {800, 800}, {125, 163, 550, 475}},
      {"a window smaller than the frame", kInner, {320, 240}, {50, 25, 220, 190}},
      {"one frame pixel that no window pixel shows", {11, 11, 1, 1}, {320, 240}, {6, 6, 1, 1}},
      {"a minimised window", kInner, {0, 0}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const PixelRect got = Letterbox(c.window).InWindow(c.frame_rect);
    EXPECT_EQ(got, c.expected) << c.what << ": " << Text(got);
  }
  EXPECT_EQ(Letterbox({1280, 720}).FrameArea(), (PixelRect{160, 0, 960, 720}));
  EXPECT_EQ(Letterbox({0, 0}).FrameArea(), (PixelRect{0, 0, 0, 0}));
}

// Integer scaling takes the largest whole factor the window holds, centred with bars all
// round; below one, where there is no whole factor, it fits as the stretch does.
TEST(Letterbox, IntegerScalingTakesTheLargestWholeFactor) {
  const struct {
    Extent window;
    PixelRect area;
  } cases[] = {
      {{640, 480}, {0, 0, 640, 480}},        {{1280, 960}, {0, 0, 1280, 960}},
      {{1279, 960}, {319, 240, 640, 480}},   {{1920, 1080}, {320, 60, 1280, 960}},
      {{1600, 1000}, {160, 20, 1280, 960}},  {{3840, 2160}, {640, 120, 2560, 1920}},
      {{800, 2000}, {80, 760, 640, 480}},    {{320, 240}, {0, 0, 320, 240}},
      {{639, 1000}, {0, 260, 639, 479}},     {{0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Letterbox letterbox(c.window, Scaling::kInteger);
    EXPECT_EQ(letterbox.FrameArea(), c.area)
        << c.window.width << " x " << c.window.height << ": " << Text(letterbox.FrameArea());
  }
  // The pointer follows the same mapping: a frame pixel is a square of whole window pixels.
  const Letterbox twice({1920, 1080}, Scaling::kInteger);
  EXPECT_EQ(twice.InWindow(kInner), (PixelRect{520, 160, 880, 760}));
  EXPECT_EQ(twice.FrameColumn(320), 0);
  EXPECT_EQ(twice.FrameColumn(321), 0);
  EXPECT_EQ(twice.FrameColumn(322), 1);
  EXPECT_EQ(twice.FrameRow(1019), 479);
  EXPECT_EQ(twice.FrameRow(10), 0);
}

TEST(Letterbox, ThePointerInABarPointsAtTheNearestEdgeOfTheFrame) {
  const Letterbox wide({1280, 720});  // the frame at 160..1119, 1.5 window pixels a frame pixel
  const struct {
    int window, frame;
  } columns[] = {{0, 0}, {159, 0}, {160, 0}, {161, 0}, {162, 1}, {1119, 639}, {1120, 639},
                 {5000, 639}, {-3, 0}};
  for (const auto& c : columns) EXPECT_EQ(wide.FrameColumn(c.window), c.frame) << c.window;
  EXPECT_EQ(wide.FrameRow(719), 479);
  EXPECT_EQ(Letterbox({0, 0}).FrameColumn(10), 0);  // a minimised window
}

// The window pixels the confinement holds are exactly those that point into the frame
// rectangle, in either scaling: the pointer can reach every pixel of it and none beyond.
TEST(Letterbox, TheConfinementHoldsTheWindowPixelsThatPointIntoTheRectangle) {
  for (const Scaling scaling : {Scaling::kFit, Scaling::kInteger}) {
    for (const Extent size : {Extent{640, 480}, Extent{1920, 1080}, Extent{800, 800},
                              Extent{333, 251}, Extent{1366, 768}, Extent{1000, 1200}}) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                   (scaling == Scaling::kInteger ? ", integer" : ", fit"));
      const Letterbox letterbox(size, scaling);
      const PixelRect rect = letterbox.InWindow(kInner);
      const auto within = [](int v, int start, int length) {
        return v >= start && v < start + length;
      };
      for (int x = 0; x < size.width; ++x)
        ASSERT_EQ(within(x, rect.x, rect.width),
                  within(letterbox.FrameColumn(x), kInner.x, kInner.width))
            << "window x " << x;
      for (int y = 0; y < size.height; ++y)
        ASSERT_EQ(within(y, rect.y, rect.height),
                  within(letterbox.FrameRow(y), kInner.y, kInner.height))
            << "window y " << y;
    }
  }
}

}  // namespace
}  // namespace qlm
