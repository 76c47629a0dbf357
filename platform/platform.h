// The one boundary between the game and the machine. The game gets its clock, its seed,
// its files, the screen, the sound device and the mouse confinement only through here.
// platform/sdl/ is the real backend, platform/headless/ the one for tests and the simulator.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qlm {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The buttons of a gamepad the game takes, by their place on SDL's standard pad: the lowest
// of the four face buttons, Start, and the d-pad.
enum class PadButton : uint8_t { kSouth, kStart, kUp, kDown, kLeft, kRight };
inline constexpr int kPadButtons = 6;
inline constexpr int kStickMost = 32767;

// Events the machine delivers to the form, always on the game's thread, between frames.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void Tick() = 0;                            // one frame of the 33 ms timer
  virtual void KeyDown(int virtual_key) = 0;          // Windows virtual-key codes
  virtual void KeyUp(int virtual_key) = 0;
  virtual void TextInput(std::string_view utf8) = 0;  // typed characters, while text input runs
  virtual void MouseMove(int x, int y) = 0;           // screen pixels, 0..639 and 0..479
  virtual void MouseDown() = 0;                       // any button
  // The gamepad: its buttons, its left stick as it moves (each axis -32768..32767, right and
  // down positive), and its going away, after which it holds nothing.
  virtual void PadButtonDown(PadButton button) = 0;
  virtual void PadButtonUp(PadButton button) = 0;
  virtual void PadStick(int x, int y) = 0;
  virtual void PadGone() = 0;
  virtual void CloseRequested() = 0;                  // window close, SIGINT, SIGTERM
};

// Virtual-key codes the game, the name entry and the keys the player binds use.
namespace vk {
inline constexpr int kBackspace = 8, kTab = 9, kReturn = 13, kShift = 16, kControl = 17,
                     kAlt = 18, kEscape = 27, kSpace = 32, kPageUp = 33, kPageDown = 34,
                     kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
                     kInsert = 45, kDelete = 46;
}

// Interleaved stereo signed 16-bit at 44100 Hz; called on the audio thread.
inline constexpr int kAudioRate = 44100;
using AudioFill = void (*)(void* user, int16_t* stereo_out, int frames);

struct FileRead {
  enum class Status { kOk, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::vector<uint8_t> bytes;
  std::string error;  // unless kOk: one line, the file and why it could not be read
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Clock: the millisecond tick count, wrapping at 2^32 like the system's.
  virtual uint32_t Ticks() = 0;
  // A fresh value for every re-seed of the random generator.
  virtual uint64_t RandomizeSeed() = 0;

  // Screen.
  virtual bool CanDraw() = 0;
  virtual void Present(const uint16_t* rgb565, int pitch_pixels) = 0;

  // Sound device: opened once; the fill callback runs on its own thread, and the lock keeps
  // it out while the game thread hands over commands.
  virtual bool OpenAudio(AudioFill fill, void* user, std::string& error) = 0;
  virtual void LockAudio() = 0;
  virtual void UnlockAudio() = 0;
  virtual void CloseAudio() = 0;
  // What the sound layer was asked to do; recorded by the headless backend only.
  virtual void NoteWavePlayed(std::string_view /*name_or_position*/) {}
  virtual void NoteStreamCall(std::string_view /*stream*/, std::string_view /*call*/,
                              int /*value*/) {}

  // Mouse confinement (screen rectangle, right and bottom excluded) and text input.
  virtual void ConfineCursor(int left, int top, int right, int bottom) = 0;
  virtual void ReleaseCursor() = 0;
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;

  // Ends the program after the current event.
  virtual void Quit() = 0;

  // Files by bare name: the archives and wave files come from the data folder, the
  // settings and high scores from the working folder. Writes replace the file atomically.
  virtual FileRead ReadFile(std::string_view name) = 0;
  virtual bool WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                         std::string& error) = 0;
};

}  // namespace qlm
