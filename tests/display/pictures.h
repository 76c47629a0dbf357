// Small pictures for the display tests: surfaces whose every pixel tells where it came from,
// PNG files made with cairo, and image archives made of them.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/archive_file.h"
#include "display/picture_table.h"
#include "display/surface.h"

namespace qlm::testing {

// What the tests fill a destination with, to see what a copy leaves alone.
inline constexpr uint16_t kBackground = 0xABCD;

// Pixel (x, y) is 1 + x + 64 y, never black (for sources up to 64 wide), except where the
// hole pattern puts a black pixel.
inline uint16_t Numbered(int x, int y) { return static_cast<uint16_t>(1 + x + 64 * y); }
inline bool Hole(int x, int y) { return (x * 7 + y * 3) % 5 == 0; }

inline Surface NumberedSurface(int w, int h, bool holes = false) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.row(y)[x] = holes && Hole(x, y) ? 0 : Numbered(x, y);
  return s;
}

// Row by row as copies of the first: the sanitizers check a copy as one range, where they
// would check every pixel of a loop.
inline void Fill(Surface& s, uint16_t colour) {
  if (s.height() == 0) return;
  std::fill_n(s.row(0), s.width(), colour);
  for (int y = 1; y < s.height(); ++y)
    std::memcpy(s.row(y), s.row(0), s.width() * sizeof(uint16_t));
}

inline Surface FilledSurface(int w, int h, uint16_t colour) {
  Surface s(w, h);
  Fill(s, colour);
  return s;
}

// The pixels as rows of values, for readable comparisons.
inline std::vector<std::vector<uint16_t>> Pixels(const Surface& s) {
  std::vector<std::vector<uint16_t>> rows(s.height());
  for (int y = 0; y < s.height(); ++y) rows[y].assign(s.row(y), s.row(y) + s.width());
  return rows;
}

// Whether two surfaces of one size hold the same pixels, naming the first that differs. It
// copies nothing out, for tests that compare thousands of surfaces.
inline ::testing::AssertionResult SamePixels(const Surface& a, const Surface& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return ::testing::AssertionFailure()
           << a.width() << " x " << a.height() << " against " << b.width() << " x " << b.height();
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.row(y), b.row(y), a.width() * sizeof(uint16_t)) == 0) continue;
    const auto [left, right] = std::mismatch(a.row(y), a.row(y) + a.width(), b.row(y));
    return ::testing::AssertionFailure()
           << "pixel (" << left - a.row(y) << ", " << y << ") is " << *left << ", not " << *right;
  }
  return ::testing::AssertionSuccess();
}

// A PNG of w x h pixels, each 0xAARRGGBB (not premultiplied) from the function.
inline std::vector<uint8_t> MakePng(int w, int h, const std::function<uint32_t(int, int)>& argb) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = argb(x, y);
      const uint32_t a = p >> 24;
      const auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | pre(p >> 16 & 255) << 16 | pre(p >> 8 & 255) << 8 | pre(p & 255);
    }
  }
  cairo_surface_mark_dirty(image);
  std::vector<uint8_t> png;
  cairo_surface_write_to_png_stream(
      image,
      [](void* out, const unsigned char* bytes, unsigned int n) {
        auto& v = *static_cast<std::vector<uint8_t>*>(out);
        v.insert(v.end(), bytes, bytes + n);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(image);
  return png;
}

inline std::vector<uint8_t> OneColourPng(int w, int h, uint32_t rgb) {
  return MakePng(w, h, [rgb](int, int) { return 0xFF000000u | rgb; });
}

struct TestImage {
  std::string name;
  std::vector<uint8_t> png;
  bool transparent = true;
  uint32_t transparent_colour = 0;
};

inline std::vector<uint8_t> MakeImageArchive(const std::vector<TestImage>& images) {
  std::vector<ArchiveEntry> entries;
  for (const TestImage& image : images) {
    std::vector<uint8_t> attributes{uint8_t(image.transparent)};
    AppendU32(attributes, image.transparent_colour);
    entries.push_back({image.name, attributes, image.png});
  }
  return WriteArchive(entries, kImageArchiveLayout);
}

// An archive the game takes: `own` first, then a grey 1 x 1 stand-in for every picture of the
// table that `own` lacks, except `left_out`.
inline std::vector<uint8_t> GameImageArchive(std::vector<TestImage> own,
                                             std::string_view left_out = "") {
  const std::vector<uint8_t> grey = OneColourPng(1, 1, 0x808080);
  for (const PictureSize& picture : kPictures) {
    const bool present = std::any_of(own.begin(), own.end(), [&](const TestImage& image) {
      return image.name == picture.name;
    });
    if (!present && picture.name != left_out) own.push_back({std::string(picture.name), grey});
  }
  return MakeImageArchive(own);
}

}  // namespace qlm::testing
