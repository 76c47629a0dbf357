/*
 * Draws each frame either by scaling it in software into SDL's window surface or by uploading it
 * to a texture that a renderer stretches. The path is chosen first, because the window's creation
 * flags depend on it; MakePresenter then works on the finished window. A presenter borrows that
 * window and must be destroyed before it.
 */
#include "platform/sdl/presenter.h"

#include "platform/frame_scaler.h"
#include "platform/letterbox.h"
#include "platform/platform.h"

namespace qlm {
namespace {

PixelLayout LayoutOf(const SDL_PixelFormat& format) {
  return {format.BytesPerPixel, format.Rmask, format.Gmask, format.Bmask, format.Amask};
}

class SurfacePresenter : public Presenter {
 public:
  SurfacePresenter(SDL_Window* window, Scaling scaling) : window_(window), scaler_(scaling) {}

  void Present(const uint16_t* rgb565, int pitch_pixels) override {
    // SDL makes the surface anew after a resize, at the window's size in pixels.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const PixelLayout layout = LayoutOf(*surface->format);
    if (!FrameScaler::Supports(layout)) return;  // the window moved to a screen of another depth
    // A failed lock drops this frame only; the next call asks for the surface again.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // Fitted on every frame, since the surface just fetched may differ in size or pixel layout
    // from the last one.
    scaler_.Fit({surface->w, surface->h}, layout);
    scaler_.Scale(rgb565, pitch_pixels, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }

 private:
  SDL_Window* window_;
  FrameScaler scaler_;
};

class RendererPresenter : public Presenter {
 public:
  RendererPresenter(SDL_Renderer* renderer, SDL_Texture* texture, Scaling scaling)
      : renderer_(renderer), texture_(texture), scaling_(scaling) {}
  // The texture goes first: destroying a renderer also frees its textures, which would leave
  // texture_ dangling.
  ~RendererPresenter() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }

  void Present(const uint16_t* rgb565, int pitch_pixels) override {
    // SDL wants the pitch in bytes, and an RGB565 pixel takes two: a pitch of 640 pixels becomes
    // 1280.
    SDL_UpdateTexture(texture_, nullptr, rgb565, pitch_pixels * 2);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The copy below covers only the frame's area, so this clear is what paints the bars black.
    SDL_RenderClear(renderer_);
    Extent output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const PixelRect area = Letterbox(output, scaling_).FrameArea();
    const SDL_Rect to{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  Scaling scaling_;
};

std::unique_ptr<Presenter> MakeRendererPresenter(SDL_Window* window, Scaling scaling,
                                                 std::string& error) {
  // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565,
                                           SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (!texture) {
    error = SDL_GetError();
    // No presenter owns the renderer yet, so it is released here.
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  return std::make_unique<RendererPresenter>(renderer, texture, scaling);
}

}  // namespace

PresentingPath ChoosePresentingPath() {
  const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // SDL_RENDER_DRIVER, read by SDL
  // An empty hint counts as none.
  return renderer && *renderer ? PresentingPath::kRenderer : PresentingPath::kWindowSurface;
}

Uint32 WindowFlagsFor(PresentingPath path) {
  const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // The path is tested first because the hint may be null on the window surface path, and
  // SDL_strcasecmp must not get a null.
  return path == PresentingPath::kRenderer && SDL_strcasecmp(renderer, "opengl") == 0
             ? SDL_WINDOW_OPENGL
             : 0;
}

std::unique_ptr<Presenter> MakePresenter(SDL_Window* window, PresentingPath path,
                                         Scaling scaling, std::string& error) {
  if (path == PresentingPath::kWindowSurface) {
    // Left to itself, SDL backs the window surface on X11 with its OpenGL renderer, the very
    // cost this path is there to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    // The surface is only probed here; SurfacePresenter fetches it anew for each frame.
    if (surface && FrameScaler::Supports(LayoutOf(*surface->format)))
      return std::make_unique<SurfacePresenter>(window, scaling);
  }
  return MakeRendererPresenter(window, scaling, error);
}

}  // namespace qlm
