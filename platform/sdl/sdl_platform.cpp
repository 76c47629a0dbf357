#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/folder_files.h"
#include "platform/frame_clock.h"
#include "platform/letterbox.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/presenter.h"

namespace qlm {
namespace {

std::atomic<bool> g_close_signal{false};  // set by SIGINT and SIGTERM, read by the loop

extern "C" void OnCloseSignal(int) { g_close_signal = true; }

struct AudioBridge {
  AudioFill fill = nullptr;
  void* user = nullptr;
};

extern "C" void AudioCallback(void* user, Uint8* stream, int bytes) {
  auto* bridge = static_cast<AudioBridge*>(user);
  bridge->fill(bridge->user, reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace

struct SdlPlatform::State {
  FolderFiles files{".", "."};
  SDL_Window* window = nullptr;
  std::unique_ptr<Presenter> presenter;
  SDL_AudioDeviceID audio = 0;
  AudioBridge bridge;
  Scaling scaling = Scaling::kFit;
  std::function<void(bool window)> on_window_mode;
  bool quit = false;
  bool focused = false;
  bool fullscreen = true;
  bool confined = false;
  PixelRect confinement;  // in frame pixels; the window's own rectangle follows its size
  // The virtual key each held key went down as: its release goes up as the same key, even
  // when NumLock changed the keypad's meaning in between.
  std::array<int, SDL_NUM_SCANCODES> held{};
  // Every gamepad plugged in, and the left stick as it last moved. A movement is handed on
  // once, before the next button or tick: a trembling stick writes a line of a recording a
  // frame, not one for every tremble.
  std::vector<SDL_GameController*> pads;
  int stick_x = 0, stick_y = 0;
  bool stick_moved = false;

  // Where the frame lies in the window as the mouse sees it, in the window's current size.
  Letterbox WindowLetterbox() const {
    Extent size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return Letterbox(size, scaling);
  }

  void HandOnStick(InputSink& sink) {
    if (!stick_moved) return;
    stick_moved = false;
    sink.PadStick(stick_x, stick_y);
  }

  // False for a pad that was not open.
  bool ClosePad(SDL_JoystickID instance) {
    const auto pad = std::find_if(pads.begin(), pads.end(), [&](SDL_GameController* p) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == instance;
    });
    if (pad == pads.end()) return false;
    SDL_GameControllerClose(*pad);
    pads.erase(pad);
    stick_x = stick_y = 0;
    stick_moved = false;
    return true;
  }

  // The confinement holds only while the window has the focus, in the window's current size.
  void ApplyConfinement() const {
    if (!window) return;
    if (!confined || !focused) {
      SDL_SetWindowMouseRect(window, nullptr);
      return;
    }
    const PixelRect in_window = WindowLetterbox().InWindow(confinement);
    const SDL_Rect rect{in_window.x, in_window.y, in_window.width, in_window.height};
    SDL_SetWindowMouseRect(window, &rect);
  }

  // Full screen covers the screen the window is on. Without a window manager nobody answers
  // SDL's request for it, and SDL would take a 640 x 480 window for as large as the screen:
  // so the window is made as large as the screen first, and back to 640 x 480 after.
  void SetFullscreen(bool on) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (on) {
      SDL_Rect screen{0, 0, kScreenWidth, kScreenHeight};
      SDL_GetDisplayBounds(display, &screen);
      SDL_SetWindowBordered(window, SDL_FALSE);
      SDL_SetWindowPosition(window, screen.x, screen.y);
      SDL_SetWindowSize(window, screen.w, screen.h);
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowFullscreen(window, 0);
      SDL_SetWindowBordered(window, SDL_TRUE);
      SDL_SetWindowSize(window, kScreenWidth, kScreenHeight);
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    fullscreen = on;
    if (on_window_mode) on_window_mode(!on);
  }
};

namespace {

// The drivers SDL falls back to without X11 or Wayland: they open a window nobody sees.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL waits for an event by looking every millisecond while a pad is open, some thousand
// wakings a second. The game takes its events before each tick, so with a pad the loop sleeps
// until then and takes what came meanwhile.
bool WaitForEvents(SDL_Event& event, int timeout, bool pads) {
  if (!pads) return SDL_WaitEventTimeout(&event, timeout);
  SDL_Delay(static_cast<Uint32>(timeout));
  return SDL_PollEvent(&event);
}

bool SwitchesScreenMode(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  return key.keysym.sym == SDLK_F11 ||
         (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT));
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // SDL_VIDEODRIVER, read by SDL
  if (driver && ShowsNothing(driver) && !(asked && *asked)) {
    error = std::string("neither X11 nor Wayland answered (SDL could only start its \"") +
            driver + "\" video driver, which shows nothing)";
    SDL_Quit();
    return nullptr;
  }
  // Without its gamepads the game is still played with the keys and the mouse.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  std::signal(SIGINT, OnCloseSignal);
  std::signal(SIGTERM, OnCloseSignal);
  SDL_StopTextInput();  // SDL starts with text input on; the game asks for it when it wants it
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::make_unique<State>()));
}

SdlPlatform::SdlPlatform(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlPlatform::~SdlPlatform() {
  for (SDL_GameController* pad : state_->pads) SDL_GameControllerClose(pad);
  CloseAudio();
  state_->presenter.reset();
  if (state_->window) SDL_DestroyWindow(state_->window);
  SDL_Quit();
}

bool SdlPlatform::OpenWindow(const ScreenOptions& options, std::string& error) {
  State& s = *state_;
  s.scaling = options.scaling;
  s.fullscreen = !options.window;
  // Full screen, it is made as large as the screen it goes full screen on; see SetFullscreen.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
  Uint32 mode = SDL_WINDOW_RESIZABLE;
  if (s.fullscreen) {
    SDL_GetDisplayBounds(0, &place);
    mode |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
  }
  const auto make_window = [&](Uint32 flags) {
    return SDL_CreateWindow("Quillomar", place.x, place.y, place.w, place.h, flags | mode);
  };
  const PresentingPath path = ChoosePresentingPath();
  const Uint32 flags = WindowFlagsFor(path);
  s.window = make_window(flags);
  if (!s.window && flags) s.window = make_window(0);
  if (s.window) s.presenter = MakePresenter(s.window, path, s.scaling, error);
  if (!s.presenter) {
    if (!s.window) error = SDL_GetError();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own
  s.focused = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  return true;
}

void SdlPlatform::OnWindowModeChange(std::function<void(bool window)> listener) {
  state_->on_window_mode = std::move(listener);
}

void SdlPlatform::Run(InputSink& sink) {
  State& s = *state_;
  FrameClock clock;
  clock.Restart(SDL_GetTicks());
  while (!s.quit) {
    if (g_close_signal.exchange(false)) sink.CloseRequested();
    // Sleep until the next tick, or until an event comes; without the focus, or minimised, no
    // tick is due, but the loop still wakes now and then to notice a signal.
    const bool ticking = s.focused && !(SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED);
    SDL_Event event;
    const int timeout = ticking ? static_cast<int>(clock.WaitMs(SDL_GetTicks())) : 100;
    if (WaitForEvents(event, timeout, !s.pads.empty())) {
      do {
        switch (event.type) {
          case SDL_QUIT:
            sink.CloseRequested();
            break;
          case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
              s.focused = true;
              clock.Restart(SDL_GetTicks());
              s.ApplyConfinement();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
              s.focused = false;
              s.ApplyConfinement();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
              s.ApplyConfinement();  // Alt+Enter and every resize move the frame in the window
            }
            break;
          case SDL_KEYDOWN:
            if (SwitchesScreenMode(event.key)) s.SetFullscreen(!s.fullscreen);
            if (const int code = VirtualKeyOf(event.key.keysym.sym, event.key.keysym.mod)) {
              s.held[event.key.keysym.scancode] = code;
              sink.KeyDown(code);
            }
            break;
          case SDL_KEYUP: {
            int& held = s.held[event.key.keysym.scancode];
            const int code =
                held ? held : VirtualKeyOf(event.key.keysym.sym, event.key.keysym.mod);
            held = 0;
            if (code) sink.KeyUp(code);
            break;
          }
          case SDL_TEXTINPUT:
            sink.TextInput(event.text.text);
            break;
          case SDL_MOUSEMOTION: {
            const Letterbox letterbox = s.WindowLetterbox();
            sink.MouseMove(letterbox.FrameColumn(event.motion.x),
                           letterbox.FrameRow(event.motion.y));
            break;
          }
          case SDL_MOUSEBUTTONDOWN:
            sink.MouseDown();
            break;
          case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
              s.pads.push_back(pad);
            break;
          case SDL_CONTROLLERDEVICEREMOVED:
            if (s.ClosePad(event.cdevice.which)) sink.PadGone();
            break;
          case SDL_CONTROLLERBUTTONDOWN:
          case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button)) {
              s.HandOnStick(sink);  // what moved first comes first
              if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                sink.PadButtonDown(*button);
              } else {
                sink.PadButtonUp(*button);
              }
            }
            break;
          case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) s.stick_x = event.caxis.value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) s.stick_y = event.caxis.value;
            s.stick_moved |= event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                             event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            break;
          default:
            break;
        }
      } while (!s.quit && SDL_PollEvent(&event));
    }
    if (s.quit || !ticking || !s.focused) continue;
    if (!clock.TakeTick(SDL_GetTicks())) continue;
    s.HandOnStick(sink);
    sink.Tick();
  }
}

uint32_t SdlPlatform::Ticks() { return SDL_GetTicks(); }

uint64_t SdlPlatform::RandomizeSeed() {
  return SDL_GetPerformanceCounter() ^ (static_cast<uint64_t>(std::time(nullptr)) << 32);
}

bool SdlPlatform::CanDraw() { return state_->presenter != nullptr; }

void SdlPlatform::Present(const uint16_t* rgb565, int pitch_pixels) {
  state_->presenter->Present(rgb565, pitch_pixels);
}

bool SdlPlatform::OpenAudio(AudioFill fill, void* user, std::string& error) {
  State& s = *state_;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  s.bridge = {fill, user};
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  want.userdata = &s.bridge;
  SDL_AudioSpec have{};
  s.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.audio == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(s.audio, 0);
  return true;
}

void SdlPlatform::LockAudio() {
  if (state_->audio) SDL_LockAudioDevice(state_->audio);
}

void SdlPlatform::UnlockAudio() {
  if (state_->audio) SDL_UnlockAudioDevice(state_->audio);
}

void SdlPlatform::CloseAudio() {
  if (!state_->audio) return;
  SDL_CloseAudioDevice(state_->audio);
  state_->audio = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlPlatform::ConfineCursor(int left, int top, int right, int bottom) {
  state_->confinement = {left, top, right - left, bottom - top};
  state_->confined = true;
  state_->ApplyConfinement();
}

void SdlPlatform::ReleaseCursor() {
  state_->confined = false;
  state_->ApplyConfinement();
}

void SdlPlatform::StartTextInput() { SDL_StartTextInput(); }
void SdlPlatform::StopTextInput() { SDL_StopTextInput(); }
void SdlPlatform::Quit() { state_->quit = true; }

FileRead SdlPlatform::ReadFile(std::string_view name) { return state_->files.Read(name); }
bool SdlPlatform::WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                            std::string& error) {
  return state_->files.Write(name, bytes, error);
}

}  // namespace qlm
