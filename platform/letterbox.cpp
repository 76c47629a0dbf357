#include "platform/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace qlm {

Letterbox::Letterbox(Extent window, Scaling scaling) {
  const int whole = std::min(window.width / kFrame.width, window.height / kFrame.height);
  // The shapes are compared without dividing, so a zero-sized window is no special case.
  if (scaling == Scaling::kInteger && whole >= 1) {
    area_.width = kFrame.width * whole;
    area_.height = kFrame.height * whole;
  } else if (int64_t{kFrame.width} * window.height > int64_t{window.width} * kFrame.height) {
    area_.width = window.width;
    area_.height = static_cast<int>(int64_t{kFrame.height} * window.width / kFrame.width);
  } else {
    area_.height = window.height;
    area_.width = static_cast<int>(int64_t{kFrame.width} * window.height / kFrame.height);
  }
  area_.x = (window.width - area_.width) / 2;
  area_.y = (window.height - area_.height) / 2;
}

int Letterbox::FramePixel(int offset, int shown, int length) {
  if (shown <= 0) return 0;  // a minimised window shows nothing to point at
  return static_cast<int>(int64_t{std::clamp(offset, 0, shown - 1)} * length / shown);
}

PixelRect Letterbox::InWindow(const PixelRect& frame_rect) const {
  // The first window pixel at or past a frame edge: the inverse of FramePixel, rounded up.
  const auto first = [](int frame_edge, int start, int shown, int length) {
    return start + static_cast<int>((int64_t{frame_edge} * shown + length - 1) / length);
  };
  const int left = first(frame_rect.x, area_.x, area_.width, kFrame.width);
  const int top = first(frame_rect.y, area_.y, area_.height, kFrame.height);
  const int right = first(frame_rect.x + frame_rect.width, area_.x, area_.width, kFrame.width);
  const int bottom = first(frame_rect.y + frame_rect.height, area_.y, area_.height, kFrame.height);
  return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

}  // namespace qlm
