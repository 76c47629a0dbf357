// The frame's hand-over to a window in the game's own code: each frame row converted once to
// the window's pixel layout with a few shifts a pixel (which the compiler does four or eight
// pixels at a time), scaled nearest neighbour into the letterbox, a row shown twice copied,
// the bars black. No allocation unless the window's size or layout changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/letterbox.h"
#include "platform/platform.h"

namespace qlm {

// A window pixel: its size and where each channel's bits lie. Alpha bits, where the layout
// has them, are set: the frame is opaque.
struct PixelLayout {
  int bytes_per_pixel = 4;
  uint32_t red_mask = 0x00FF0000;
  uint32_t green_mask = 0x0000FF00;
  uint32_t blue_mask = 0x000000FF;
  uint32_t alpha_mask = 0;
  bool operator==(const PixelLayout&) const = default;
};

// One RGB565 value in `layout`: each channel's bits repeated from the top to fill the
// window's channel, or its lowest bits dropped where that is narrower.
uint32_t ConvertPixel(uint16_t rgb565, const PixelLayout& layout);

class FrameScaler {
 public:
  // Writes one frame row of 640 pixels in the window's layout.
  using RowConverter = void (*)(const uint16_t* in, void* out, const PixelLayout& layout);

  explicit FrameScaler(Scaling scaling = Scaling::kFit) : scaling_(scaling) {}

  // Layouts of 2 and 4 bytes a pixel, with channels of at most 8 bits.
  static bool Supports(const PixelLayout& layout);

  // Makes the scaler ready for a window of `size` and `layout` (one it supports); does
  // nothing when they are the ones it has.
  void Fit(Extent size, const PixelLayout& layout);
  const Letterbox& letterbox() const { return letterbox_; }

  // Writes every pixel of the window: the frame (640 x 480, `frame_pitch` pixels a row)
  // in the letterbox, the bars black.
  void Scale(const uint16_t* frame, int frame_pitch, void* window, int window_pitch_bytes);

 private:
  template <typename Pixel>
  void ScaleInto(const uint16_t* frame, int frame_pitch, uint8_t* window,
                 int window_pitch_bytes);

  Scaling scaling_;
  Extent size_{-1, -1};  // nothing fitted yet
  PixelLayout layout_;
  RowConverter convert_row_ = nullptr;
  Letterbox letterbox_;
  std::vector<uint16_t> columns_;  // the frame column of each column of the letterbox
  std::vector<uint16_t> rows_;     // the frame row of each row of the letterbox
  // The frame row being scaled, in the window's layout.
  alignas(uint32_t) std::array<uint8_t, kScreenWidth * sizeof(uint32_t)> converted_{};
};

}  // namespace qlm
