// The window shows the whole frame scaled to fit and centred, with black bars on two sides,
// as SDL draws a renderer with a logical size. This is where a frame rectangle lands in it.
#pragma once

#include <SDL.h>

namespace qlm {

struct Extent {
  int width = 0;
  int height = 0;
};

// `frame_rect` in frame pixels; the result in window coordinates: the window pixels that SDL
// maps back into `frame_rect`, or one pixel beside it where the window shows it too small for
// any.
SDL_Rect FrameRectInWindow(const SDL_Rect& frame_rect, Extent window, Extent frame);

}  // namespace qlm
