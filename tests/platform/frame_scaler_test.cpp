/*
 * Checks how 16-bit RGB565 frames become window pixels, from single values up to whole windows.
 * Known values pin ConvertPixel first; the last test then combines it with the scaler's own
 * letterbox to work out what each window row should hold. Fit comes before Scale and before the
 * letterbox is read, since it takes the window's size and layout. Frame and window rows are both
 * wider than their contents, so a mixed-up pitch or a stray write shows.
 */
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace qlm {
namespace {

// Bytes per pixel, the masks of red, green and blue, then the bits set in every converted pixel:
// black in kArgb8888 is 0xFF000000.
constexpr PixelLayout kXrgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
constexpr PixelLayout kArgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
constexpr PixelLayout kXbgr8888{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0};
constexpr PixelLayout kRgb565{2, 0xF800, 0x07E0, 0x001F, 0};
constexpr PixelLayout kRgb555{2, 0x7C00, 0x03E0, 0x001F, 0};
constexpr PixelLayout kBgra8888{4, 0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};

// A channel that grows is filled up with its own top bits, so zero stays zero and full stays full:
// in 0x8410 red is 10000, which becomes 10000100 or 0x84, and green is 100000, which becomes
// 10000010 or 0x82. A channel that shrinks drops its low bits, as the green of 0x07E0 does on its
// way to 0x03E0 in RGB555.
TEST(FrameScaler, ConvertsEachChannelByRepeatingItsTopBits) {
  const struct {
    const char* layout_name;
    PixelLayout layout;
    uint16_t rgb565;
    uint32_t expected;
  } cases[] = {
      {"XRGB8888", kXrgb8888, 0x0000, 0x000000},   {"XRGB8888", kXrgb8888, 0xF800, 0xFF0000},
      {"XRGB8888", kXrgb8888, 0x07E0, 0x00FF00},   {"XRGB8888", kXrgb8888, 0x001F, 0x0000FF},
      {"XRGB8888", kXrgb8888, 0xFFFF, 0xFFFFFF},   {"XRGB8888", kXrgb8888, 0x8410, 0x848284},
      {"XRGB8888", kXrgb8888, 0x0821, 0x080408},   {"ARGB8888", kArgb8888, 0x0000, 0xFF000000},
      {"ARGB8888", kArgb8888, 0xF800, 0xFFFF0000}, {"XBGR8888", kXbgr8888, 0xF800, 0x0000FF},
      {"XBGR8888", kXbgr8888, 0x001F, 0xFF0000},   {"RGB565", kRgb565, 0x1234, 0x1234},
      {"RGB555", kRgb555, 0x07E0, 0x03E0},         {"RGB555", kRgb555, 0xF81F, 0x7C1F},
      {"BGRA8888", kBgra8888, 0xF800, 0x0000FFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertPixel(c.rgb565, c.layout), c.expected)
        << c.layout_name << " of " << std::hex << c.rgb565;
}

TEST(FrameScaler, TakesLayoutsOfTwoAndFourBytesWithChannelsOfAtMostEightBits) {
  EXPECT_TRUE(FrameScaler::Supports(kXrgb8888));
  EXPECT_TRUE(FrameScaler::Supports(kRgb555));
  EXPECT_TRUE(FrameScaler::Supports(kBgra8888));
  EXPECT_FALSE(FrameScaler::Supports({3, 0xFF0000, 0xFF00, 0xFF, 0}));       // packed 24-bit
  EXPECT_FALSE(FrameScaler::Supports({4, 0x3FF00000, 0xFFC00, 0x3FF, 0}));  // 10-bit channels
  // The red mask has eight bits set but in two groups, so counting bits alone would not refuse it.
  EXPECT_FALSE(FrameScaler::Supports({4, 0xF0F00000, 0xFF00, 0xFF, 0}));    // a split channel
}

// Every pixel of the window, for every layout, several sizes and both scalings: in the
// letterbox the frame pixel the letterbox maps it to, converted; in the bars black; past the
// row's end, in the pitch's padding, nothing written.
TEST(FrameScaler, WritesTheWholeWindowAsTheLetterboxMapsIt) {
  std::vector<uint16_t> frame(static_cast<std::size_t>(kScreenWidth + 7) * kScreenHeight);
  // Neighbouring pixels differ, so a column off by one changes the result.
  for (std::size_t i = 0; i < frame.size(); ++i)
    frame[i] = static_cast<uint16_t>(i * 2654435761u >> 13);
  const int frame_pitch = kScreenWidth + 7;
  const struct {
    const char* name;
    PixelLayout layout;
  } layouts[] = {{"XRGB8888", kXrgb8888}, {"ARGB8888", kArgb8888}, {"XBGR8888", kXbgr8888},
                 {"RGB565", kRgb565},     {"RGB555", kRgb555},     {"BGRA8888", kBgra8888}};
  for (const Scaling scaling : {Scaling::kFit, Scaling::kInteger}) {
    // One scaler through every change of size and layout, as in a game.
    FrameScaler scaler(scaling);
    for (const auto& [name, layout] : layouts) {
      // Every RGB565 value is converted once per layout, which leaves a table lookup for each
      // window pixel below.
      std::vector<uint32_t> converted(0x10000);
      for (uint32_t v = 0; v < converted.size(); ++v)
        converted[v] = ConvertPixel(static_cast<uint16_t>(v), layout);
      for (const Extent size : {Extent{640, 480}, Extent{1280, 720}, Extent{800, 800},
                                Extent{333, 251}, Extent{1920, 1080}, Extent{0, 0}}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(size.width) + " x " +
                     std::to_string(size.height) +
                     (scaling == Scaling::kInteger ? ", integer" : ", fit"));
        const int bpp = layout.bytes_per_pixel;
        const int pitch = size.width * bpp + 12;
        // The byte past the last row is a guard, and it keeps the buffer from being empty at 0 x
        // 0, where it must be the only byte and stay untouched.
        std::vector<uint8_t> window(static_cast<std::size_t>(pitch) * size.height + 1, 0xA5);
        scaler.Fit(size, layout);
        scaler.Scale(frame.data(), frame_pitch, window.data(), pitch);
        const Letterbox& letterbox = scaler.letterbox();
        const PixelRect area = letterbox.FrameArea();
        const auto pixel_at = [&](int x, int y) {
          uint32_t value = 0;
          std::memcpy(&value, &window[static_cast<std::size_t>(y) * pitch + x * bpp], bpp);
          return value;
        };
        // Each row as it should be, compared whole: an assertion for every pixel of the
        // window made this test slow to run under the sanitizers.
        std::vector<uint8_t> want(pitch, 0xA5);
        std::vector<int> columns(size.width);
        for (int x = 0; x < size.width; ++x) columns[x] = letterbox.FrameColumn(x);
        for (int y = 0; y < size.height; ++y) {
          // In the bars FrameRow gives the nearest edge row, so this points into the frame for
          // every y.
          const uint16_t* source = &frame[letterbox.FrameRow(y) * frame_pitch];
          for (int x = 0; x < size.width; ++x) {
            const bool shown = x >= area.x && x < area.x + area.width && y >= area.y &&
                               y < area.y + area.height;
            // Entry 0 is black in this layout, with any fixed bits included, so the bars of
            // ARGB8888 are expected to be opaque.
            const uint32_t value = converted[shown ? source[columns[x]] : 0];
            std::memcpy(&want[static_cast<std::size_t>(x) * bpp], &value, bpp);
          }
          const uint8_t* row = &window[static_cast<std::size_t>(y) * pitch];
          if (std::memcmp(row, want.data(), pitch) == 0) continue;
          // The first differing byte divided by the pixel size gives the column. At 640 pixels of
          // 4 bytes, byte 2560 gives 640, which is no column of the window but the start of the
          // padding.
          const int x = static_cast<int>(std::mismatch(want.begin(), want.end(), row).first -
                                         want.begin()) /
                        bpp;
          ASSERT_LT(x, size.width) << "row " << y << " written past its end, in the padding";
          uint32_t wanted = 0;
          std::memcpy(&wanted, &want[static_cast<std::size_t>(x) * bpp], bpp);
          ASSERT_EQ(pixel_at(x, y), wanted) << "window pixel (" << x << ", " << y << ")";
        }
        ASSERT_EQ(window.back(), 0xA5);
      }
    }
  }
}

}  // namespace
}  // namespace qlm
