// The real platform on SDL2: one borderless full-screen window (or a window, on request)
// showing the 640 x 480 frame scaled to fit or by whole factors, the 33 ms frame tick while
// the window has the focus, the gamepads, the sound device, and files in the working folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/screen_options.h"

namespace qlm {

class SdlPlatform : public Platform {
 public:
  // Starts SDL's video; null with `error` set when there is no display.
  static std::unique_ptr<SdlPlatform> Create(std::string& error);
  ~SdlPlatform() override;

  // Opens the window as `options` ask; false with `error` set when it cannot be made.
  bool OpenWindow(const ScreenOptions& options, std::string& error);
  // Alt+Enter and F11 switch between full screen and a window; `listener` hears which it is
  // now, true for a window.
  void OnWindowModeChange(std::function<void(bool window)> listener);
  // Delivers events and frame ticks to the sink until Quit.
  void Run(InputSink& sink);

  uint32_t Ticks() override;
  uint64_t RandomizeSeed() override;
  bool CanDraw() override;
  void Present(const uint16_t* rgb565, int pitch_pixels) override;
  bool OpenAudio(AudioFill fill, void* user, std::string& error) override;
  void LockAudio() override;
  void UnlockAudio() override;
  void CloseAudio() override;
  void ConfineCursor(int left, int top, int right, int bottom) override;
  void ReleaseCursor() override;
  void StartTextInput() override;
  void StopTextInput() override;
  void Quit() override;
  FileRead ReadFile(std::string_view name) override;
  bool WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                 std::string& error) override;

 private:
  struct State;
  explicit SdlPlatform(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace qlm
