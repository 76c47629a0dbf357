#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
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
  for (const auto& c : cases)
    for (const Uint16 mod : {KMOD_NONE, KMOD_NUM, KMOD_LSHIFT})
      EXPECT_EQ(VirtualKeyOf(c.key, mod), c.code) << SDL_GetKeyName(c.key) << " mod " << mod;
  EXPECT_EQ(VirtualKeyOf(SDLK_VOLUMEUP, KMOD_NONE), 0);
}

// SDL names a keypad key by its digit whatever NumLock says; without NumLock the player
// means the arrow or editing key printed under the digit.
TEST(SdlKeymap, TheKeypadIsDigitsWithNumLockAndArrowsWithout) {
  const struct {
    SDL_Keycode key;
    int with_num_lock, without;
  } cases[] = {
      {SDLK_KP_4, 0x64, 37},     {SDLK_KP_8, 0x68, 38},   {SDLK_KP_6, 0x66, 39},
      {SDLK_KP_2, 0x62, 40},     {SDLK_KP_7, 0x67, 0x24}, {SDLK_KP_1, 0x61, 0x23},
      {SDLK_KP_9, 0x69, 0x21},   {SDLK_KP_3, 0x63, 0x22}, {SDLK_KP_0, 0x60, 0x2D},
      {SDLK_KP_PERIOD, 0x6E, 46}, {SDLK_KP_5, 0x65, 0x0C},
      // The keys NumLock does not touch.
      {SDLK_KP_ENTER, 13, 13},   {SDLK_KP_PLUS, 0x6B, 0x6B}, {SDLK_KP_DIVIDE, 0x6F, 0x6F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    EXPECT_EQ(VirtualKeyOf(c.key, KMOD_NUM), c.with_num_lock);
    EXPECT_EQ(VirtualKeyOf(c.key, KMOD_NUM | KMOD_LSHIFT), c.with_num_lock);
    EXPECT_EQ(VirtualKeyOf(c.key, KMOD_NONE), c.without);
    EXPECT_EQ(VirtualKeyOf(c.key, KMOD_CAPS), c.without);
  }
}

// Under the dummy video driver the window, the renderer and the frame hand-over all work,
// so the real backend is exercised without a screen.
TEST(SdlPlatform, OpensAWindowAndPresentsAFrame) {
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  EXPECT_FALSE(platform->CanDraw());
  ASSERT_TRUE(platform->OpenWindow({}, error)) << error;
  EXPECT_TRUE(platform->CanDraw());
  std::vector<uint16_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xF800);
  platform->Present(frame.data(), kScreenWidth);
  const uint32_t before = platform->Ticks();
  EXPECT_GE(platform->Ticks(), before);
  EXPECT_NE(platform->RandomizeSeed(), platform->RandomizeSeed());
}

// A sink that runs one step of a script per frame tick and keeps what the steps saw.
struct ScriptedSink : InputSink {
  std::vector<std::function<void()>> ticks;
  std::function<void()> on_close;
  std::size_t ticked = 0;
  void Tick() override {
    if (ticked < ticks.size()) ticks[ticked]();
    ++ticked;
  }
  void KeyDown(int) override {}
  void KeyUp(int) override {}
  void TextInput(std::string_view) override {}
  void MouseMove(int, int) override {}
  void MouseDown() override {}
  void PadButtonDown(PadButton) override {}
  void PadButtonUp(PadButton) override {}
  void PadStick(int, int) override {}
  void PadGone() override {}
  void CloseRequested() override { on_close(); }
};

void PushWindowEvent(SDL_Window* window, SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = what;
  SDL_PushEvent(&event);
}

void PushAltEnter() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_RETURN;
  event.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&event);
}

std::optional<SDL_Rect> MouseRect(SDL_Window* window) {
  const SDL_Rect* rect = SDL_GetWindowMouseRect(window);
  return rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
}

std::string Text(const std::optional<SDL_Rect>& r) {
  if (!r) return "none";
  return std::to_string(r->x) + "," + std::to_string(r->y) + " " + std::to_string(r->w) + "x" +
         std::to_string(r->h);
}

// The dummy driver gives the full-screen window its 1024 x 768 desktop and never the focus,
// so the focus comes as an event; the window is then made windowed and resized as a player
// would.
TEST(SdlPlatform, TheMouseConfinementFollowsTheWindowSizeAndTheFocus) {
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  ASSERT_TRUE(platform->OpenWindow({}, error)) << error;
  SDL_Window* window = SDL_GetWindowFromID(1);  // SDL numbers its windows from 1 at start
  ASSERT_NE(window, nullptr);
  ASSERT_STREQ(SDL_GetWindowTitle(window), "Quillomar");

  platform->ConfineCursor(100, 50, 540, 430);
  std::vector<std::string> seen = {Text(MouseRect(window))};
  ScriptedSink sink;
  sink.ticks = {
      [&] {
        seen.push_back(Text(MouseRect(window)));
        PushAltEnter();
      },
      [&] { SDL_SetWindowSize(window, 800, 800); },
      [&] {
        seen.push_back(Text(MouseRect(window)));
        PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      },
  };
  sink.on_close = [&] {
    seen.push_back(Text(MouseRect(window)));
    platform->Quit();
  };
  PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
  platform->Run(sink);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "none",              // no focus yet
                      "160,80 704x608",    // 1024 x 768, scaled by 1.6
                      "125,163 550x475",   // 800 x 800, bars above and below
                      "none",              // the focus went elsewhere
                  }));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void PushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

// A key goes up as the key it went down as: keypad 4 pressed as Left and released after
// NumLock came on must not leave the turn held.
TEST(SdlPlatform, AKeyIsReleasedAsTheKeyItWasPressedAs) {
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  ASSERT_TRUE(platform->OpenWindow({}, error)) << error;
  struct KeySink : ScriptedSink {
    std::vector<std::string> keys;
    void KeyDown(int key) override { keys.push_back("down " + std::to_string(key)); }
    void KeyUp(int key) override { keys.push_back("up " + std::to_string(key)); }
  } sink;
  sink.on_close = [&] { platform->Quit(); };
  PushKey(SDL_KEYDOWN, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE);
  PushKey(SDL_KEYUP, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM);
  PushKey(SDL_KEYDOWN, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM);
  PushKey(SDL_KEYUP, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  platform->Run(sink);
  EXPECT_EQ(sink.keys, (std::vector<std::string>{"down 37", "up 37", "down 100", "up 100"}));
}

void PushF11() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
}

// Asked for a window, the game starts in one of 640 x 480; F11 and Alt+Enter switch to full
// screen and back, and the listener hears each switch. Integer scaling keeps the frame at its
// own size on the dummy driver's 1024 x 768 desktop, where no larger whole factor fits.
TEST(SdlPlatform, StartsInAWindowOnRequestAndF11SwitchesAsAltEnterDoes) {
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  ASSERT_TRUE(platform->OpenWindow({.window = true, .scaling = Scaling::kInteger}, error))
      << error;
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  const auto mode = [&] {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    return std::string(full ? "full screen " : "window ") + std::to_string(width) + "x" +
           std::to_string(height) + ", confined to " + Text(MouseRect(window));
  };
  std::vector<std::string> seen;
  platform->OnWindowModeChange(
      [&](bool in_window) { seen.push_back(in_window ? "heard: window" : "heard: full screen"); });
  platform->ConfineCursor(0, 0, kScreenWidth, kScreenHeight);
  ScriptedSink sink;
  sink.ticks = {
      [&] {
        seen.push_back(mode());
        PushF11();
      },
      [&] {
        seen.push_back(mode());
        PushAltEnter();
      },
      [&] {
        seen.push_back(mode());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      },
  };
  sink.on_close = [&] { platform->Quit(); };
  PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
  platform->Run(sink);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "window 640x480, confined to 0,0 640x480",
                      "heard: full screen",
                      "full screen 1024x768, confined to 192,144 640x480",
                      "heard: window",
                      "window 640x480, confined to 0,0 640x480",
                  }));
}

// A gamepad plugged in while the game runs, SDL's virtual one here: its buttons the game
// takes are heard, the others not; its stick is heard once before the next button or tick,
// however often it moved meanwhile; unplugged, SDL lets go of what it held, and the game
// hears that it went.
TEST(SdlPlatform, APadPluggedInIsHeardUntilItIsUnplugged) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the dummy window has no focus
  std::string error;
  auto platform = SdlPlatform::Create(error);
  ASSERT_NE(platform, nullptr) << error;
  ASSERT_TRUE(platform->OpenWindow({.window = true}, error)) << error;
  struct PadSink : ScriptedSink {
    std::vector<std::string> heard;
    void Tick() override {
      heard.push_back("tick");
      ScriptedSink::Tick();
    }
    void PadButtonDown(PadButton button) override {
      heard.push_back("down " + std::to_string(static_cast<int>(button)));
    }
    void PadButtonUp(PadButton button) override {
      heard.push_back("up " + std::to_string(static_cast<int>(button)));
    }
    void PadStick(int x, int y) override {
      heard.push_back("stick " + std::to_string(x) + " " + std::to_string(y));
    }
    void PadGone() override { heard.push_back("gone"); }
  } sink;
  int device = -1;
  SDL_Joystick* pad = nullptr;
  sink.ticks = {
      [&] {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        device = SDL_JoystickAttachVirtualEx(&desc);
        pad = SDL_JoystickOpen(device);
      },
      [&] {
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 9000);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
      },
      [&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000); },
      [&] {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);  // not the game's
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
      },
      [&] {
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(device);
      },
      [&] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      },
  };
  sink.on_close = [&] { platform->Quit(); };
  PushWindowEvent(SDL_GetWindowFromID(1), SDL_WINDOWEVENT_FOCUS_GAINED);
  platform->Run(sink);
  EXPECT_EQ(sink.heard, (std::vector<std::string>{
                            "tick", "tick",                       // plugged in
                            "stick -20000 9000", "down 0", "tick",  // moved, then pressed
                            "stick -30000 9000", "tick",
                            "up 0", "down 1", "tick",
                            "stick 0 0", "up 1", "gone", "tick",
                        }));
}

}  // namespace
}  // namespace qlm
