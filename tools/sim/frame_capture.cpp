/*
 * Exports an RGB565 frame in two ways: widened to 8 bits a channel and written as PNG through
 * cairo, or reduced to a 64-bit hash. Both only read the frame. The PNG path demands the exact
 * screen size, while the hash takes any length and returns its starting value for an empty frame.
 */
#include "tools/sim/frame_capture.h"

#include <cairo.h>

#include "platform/platform.h"

namespace qlm {

std::string WriteFramePng(std::span<const uint16_t> frame, const std::string& file) {
  if (frame.size() != static_cast<std::size_t>(kScreenWidth) * kScreenHeight)
    return "no frame has been presented yet";
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth,
                                                      kScreenHeight);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < kScreenHeight; ++y) {
    // Rows are found by cairo's stride, which may be wider than the pixels alone need.
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint16_t p = frame[static_cast<std::size_t>(y) * kScreenWidth + x];
      const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      // Repeating the top bits in the low ones spreads each channel over the full range: red 31
      // becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
      row[x] = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    }
  }
  // Cairo must be told that the pixels were changed behind its back before it reads them again.
  cairo_surface_mark_dirty(image);
  const cairo_status_t status = cairo_surface_write_to_png(image, file.c_str());
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS)
    return "cannot write " + file + ": " + cairo_status_to_string(status);
  return {};
}

uint64_t FrameHash(std::span<const uint16_t> frame) {
  constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325u;
  constexpr uint64_t kPrime = 0x100000001b3u;
  uint64_t hash = kOffsetBasis;
  for (const uint16_t pixel : frame) {
    hash = (hash ^ (pixel & 0xFFu)) * kPrime;
    hash = (hash ^ (pixel >> 8)) * kPrime;
  }
  return hash;
}

}  // namespace qlm
