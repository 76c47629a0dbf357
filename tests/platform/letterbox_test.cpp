#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/platform.h"

namespace qlm {
namespace {

constexpr Extent kFrame{kScreenWidth, kScreenHeight};
constexpr SDL_Rect kWholeFrame{0, 0, kScreenWidth, kScreenHeight};
constexpr SDL_Rect kInner{100, 50, 440, 380};  // frame pixels 100..539 and 50..429

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string Text(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
         std::to_string(r.h);
}

TEST(Letterbox, PutsTheFrameRectangleWhereTheWindowShowsIt) {
  const struct {
    const char* what;
    SDL_Rect frame_rect;
    Extent window;
    SDL_Rect expected;
  } cases[] = {
      {"the frame's own size", kInner, {640, 480}, kInner},
      {"twice the size", kInner, {1280, 960}, {200, 100, 880, 760}},
      {"a wide screen: bars left and right", kWholeFrame, {1920, 1080}, {240, 0, 1440, 1080}},
      {"a wide screen, edges rounded inwards", kInner, {1920, 1080}, {465, 113, 990, 855}},
      {"a square window: bars above and below", kWholeFrame, {800, 800}, {0, 100, 800, 600}},
      {"a square window, inner", kInner, {800, 800}, {125, 163, 550, 475}},
      {"a window smaller than the frame", kInner, {320, 240}, {50, 25, 220, 190}},
      {"one frame pixel that no window pixel shows", {11, 11, 1, 1}, {320, 240}, {6, 6, 1, 1}},
      {"a minimised window", kInner, {0, 0}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const SDL_Rect got = FrameRectInWindow(c.frame_rect, c.window, kFrame);
    EXPECT_TRUE(Same(got, c.expected)) << c.what << ": " << Text(got);
  }
}

// The pointer position SDL reports for window pixel (x, y) of a renderer with the frame's
// logical size: mouse events pass through the renderer on their way into the queue.
SDL_Point FramePixelOf(SDL_Window* window, int x, int y) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window);
  motion.motion.x = x;
  motion.motion.y = y;
  if (SDL_PushEvent(&motion) != 1) ADD_FAILURE() << "push: " << SDL_GetError();
  // Drain the queue: SDL ends a poll at a marker of its own, and what is left behind it
  // would come out on the next call.
  std::optional<SDL_Point> point;
  for (SDL_Event event; SDL_PollEvent(&event);)
    if (event.type == SDL_MOUSEMOTION) point = SDL_Point{event.motion.x, event.motion.y};
  if (!point) ADD_FAILURE() << "the motion event did not come back";
  return point.value_or(SDL_Point{});
}

bool Within(int v, int start, int length) { return v >= start && v < start + length; }

// The rectangle holds the window pixels that SDL itself maps into the frame rectangle.
TEST(Letterbox, AgreesWithSdlsOwnScaling) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("letterbox", 0, 0, 640, 480, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  for (const Extent size : {Extent{640, 480}, Extent{1920, 1080}, Extent{800, 800},
                            Extent{333, 251}, Extent{1366, 768}, Extent{1000, 1200}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    SDL_SetWindowSize(window, size.width, size.height);
    const SDL_Rect rect = FrameRectInWindow(kInner, size, kFrame);
    // Along the middle row and the middle column, every window pixel is inside the rectangle
    // exactly when SDL puts it inside the frame rectangle.
    for (int x = 0; x < size.width; ++x) {
      const int frame_x = FramePixelOf(window, x, rect.y).x;
      ASSERT_EQ(Within(x, rect.x, rect.w), Within(frame_x, kInner.x, kInner.w))
          << "window x " << x << " is frame x " << frame_x;
    }
    for (int y = 0; y < size.height; ++y) {
      const int frame_y = FramePixelOf(window, rect.x, y).y;
      ASSERT_EQ(Within(y, rect.y, rect.h), Within(frame_y, kInner.y, kInner.h))
          << "window y " << y << " is frame y " << frame_y;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace qlm
