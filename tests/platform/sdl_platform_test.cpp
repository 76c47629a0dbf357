#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/keymap.h"

namespace qlm {
namespace {

TEST(SdlKeymap, GivesTheVirtualKeysTheGameKnows) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LEFT, 37}, {SDLK_UP, 38},   {SDLK_RIGHT, 39},
      {SDLK_DOWN, 40},  {SDLK_RETURN, 13}, {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},
      {SDLK_a, 'A'},    {SDLK_z, 'Z'},   {SDLK_0, '0'},    {SDLK_9, '9'},   {SDLK_SPACE, 32},
      {SDLK_LSHIFT, 16}, {SDLK_ESCAPE, 27}, {SDLK_F1, 0x70}, {SDLK_PERIOD, 0xBE},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.key), c.code) << SDL_GetKeyName(c.key);
  EXPECT_EQ(VirtualKeyOf(SDLK_VOLUMEUP), 0);
}

// Under the dummy video driver the window, the renderer and the frame hand-over all work,
// so the real backend is exercised without a screen.
TEST(SdlPlatform, OpensAWindowAndPresentsAFrame) {
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  EXPECT_FALSE(platform->CanDraw());
  ASSERT_TRUE(platform->OpenWindow(error)) << error;
  EXPECT_TRUE(platform->CanDraw());
  std::vector<uint16_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xF800);
  platform->Present(frame.data(), kScreenWidth);
  const uint32_t before = platform->Ticks();
  EXPECT_GE(platform->Ticks(), before);
  EXPECT_NE(platform->RandomizeSeed(), platform->RandomizeSeed());
}

}  // namespace
}  // namespace qlm
