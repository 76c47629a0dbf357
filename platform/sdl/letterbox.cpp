#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qlm {

SDL_Rect FrameRectInWindow(const SDL_Rect& frame_rect, Extent window, Extent frame) {
  // The bars go where the window is too long for the frame's shape; the shapes are compared
  // without dividing, so a zero-sized (minimised) window is no special case.
  double scale = 0, bar_x = 0, bar_y = 0;
  if (int64_t{frame.width} * window.height > int64_t{window.width} * frame.height) {
    scale = static_cast<double>(window.width) / frame.width;
    bar_y = (window.height - static_cast<int>(std::floor(frame.height * scale))) / 2;
  } else {
    scale = static_cast<double>(window.height) / frame.height;
    bar_x = (window.width - static_cast<int>(std::floor(frame.width * scale))) / 2;
  }
  // SDL takes window pixel p to frame pixel trunc((p - bar) / scale): the first window pixel
  // inside an edge is the edge's window position rounded up.
  const auto x = [&](int frame_x) { return static_cast<int>(std::ceil(bar_x + frame_x * scale)); };
  const auto y = [&](int frame_y) { return static_cast<int>(std::ceil(bar_y + frame_y * scale)); };
  const int left = x(frame_rect.x), top = y(frame_rect.y);
  return {left, top, std::max(1, x(frame_rect.x + frame_rect.w) - left),
          std::max(1, y(frame_rect.y + frame_rect.h) - top)};
}

}  // namespace qlm
