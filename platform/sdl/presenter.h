// How a frame reaches the window. Either the game converts and scales it itself into SDL's
// window surface, one pass over the window's pixels (platform/frame_scaler.h), or it hands the
// frame to one of SDL's renderers as a texture that the renderer scales. Without a GPU the
// window surface costs a tenth of the renderer (docs/performance.md), so it is the way taken
// unless the player names a renderer to SDL (SDL_RENDER_DRIVER=opengl, where a real GPU is).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/letterbox.h"

namespace qlm {

enum class PresentingPath { kWindowSurface, kRenderer };

PresentingPath ChoosePresentingPath();
// The flags the window needs for the path: a window made for OpenGL when the OpenGL renderer
// will draw it, which SDL would otherwise close and open again.
Uint32 WindowFlagsFor(PresentingPath path);

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the 640 x 480 RGB565 frame in the whole window, letterboxed as it was made to.
  virtual void Present(const uint16_t* rgb565, int pitch_pixels) = 0;
};

// The presenter of `path` for `window`, scaling the frame so, or of the renderer where the
// window has no surface the game can draw into; null with `error` set when neither can be had.
std::unique_ptr<Presenter> MakePresenter(SDL_Window* window, PresentingPath path,
                                         Scaling scaling, std::string& error);

}  // namespace qlm
