// Where the 640 x 480 frame lies in a window of any size: scaled by the largest factor that
// fits, centred, with black bars on the two sides where the window is too long for it; or, on
// request, by the largest whole factor, so that every frame pixel is a square of window
// pixels, with bars all round. Drawing, the mouse and its confinement all go through this one
// mapping, so what the player points at is the frame pixel drawn under the pointer, on every
// way of presenting.
#pragma once

#include "platform/platform.h"

namespace qlm {

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

// How the frame is scaled: by whatever factor fills the window best, or by whole factors only
// (down to 1, below which it is fitted, as a window smaller than the frame has no whole one).
enum class Scaling { kFit, kInteger };

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

class Letterbox {
 public:
  explicit Letterbox(Extent window = {}, Scaling scaling = Scaling::kFit);

  // The window pixels that show the frame; empty for a zero-sized (minimised) window.
  PixelRect FrameArea() const { return area_; }
  // The frame column shown at window column `x` and the frame row shown at window row `y`;
  // a pixel of a bar gives the nearest edge of the frame.
  int FrameColumn(int x) const { return FramePixel(x - area_.x, area_.width, kFrame.width); }
  int FrameRow(int y) const { return FramePixel(y - area_.y, area_.height, kFrame.height); }
  // The window pixels that show `frame_rect` (frame pixels), or one pixel beside it where
  // the window shows it too small for any.
  PixelRect InWindow(const PixelRect& frame_rect) const;

 private:
  static int FramePixel(int offset, int shown, int length);

  static constexpr Extent kFrame{kScreenWidth, kScreenHeight};
  PixelRect area_;
};

}  // namespace qlm
