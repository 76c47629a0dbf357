// The platform for tests and the simulator: a simulated clock, the last presented frame kept
// in memory, a log of what the sound layer was asked to do, and no window or sound card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder_files.h"
#include "platform/platform.h"

namespace qlm {

struct HeadlessOptions {
  uint64_t seed = 1;
  std::string data_dir = ".";
  std::string work_dir = ".";
  bool audio_device = true;  // false: OpenAudio fails, as without a sound card
};

struct StreamCall {
  std::string stream;
  std::string call;
  int value = 0;
};

class HeadlessPlatform : public Platform {
 public:
  static constexpr uint32_t kStartTicks = 1000000;
  static constexpr uint32_t kFrameMs = 33;

  explicit HeadlessPlatform(HeadlessOptions options = {});

  // The simulated clock: advanced 33 ms before every frame, or by hand.
  void AdvanceFrame() { ticks_ += kFrameMs; }
  void AdvanceClock(uint32_t ms) { ticks_ += ms; }
  void SetTicks(uint32_t ticks) { ticks_ = ticks; }

  const std::vector<uint16_t>& LastFrame() const { return frame_; }  // 640 x 480, or empty
  int presented_frames() const { return presented_; }
  bool quit_requested() const { return quit_; }
  bool cursor_confined() const { return confined_; }
  bool text_input() const { return text_input_; }
  void set_can_draw(bool can) { can_draw_ = can; }

  // The plays since the last call: wave names, or "#N" for a play by position N.
  std::vector<std::string> TakePlayedWaves();
  std::vector<StreamCall> TakeStreamCalls();
  // Runs the sound layer's fill callback, as the device would, when one is open.
  void PullAudio(int16_t* stereo_out, int frames);

  uint32_t Ticks() override { return ticks_; }
  uint64_t RandomizeSeed() override;
  bool CanDraw() override { return can_draw_; }
  void Present(const uint16_t* rgb565, int pitch_pixels) override;
  bool OpenAudio(AudioFill fill, void* user, std::string& error) override;
  void LockAudio() override {}
  void UnlockAudio() override {}
  void CloseAudio() override;
  void NoteWavePlayed(std::string_view name_or_position) override;
  void NoteStreamCall(std::string_view stream, std::string_view call, int value) override;
  void ConfineCursor(int, int, int, int) override { confined_ = true; }
  void ReleaseCursor() override { confined_ = false; }
  void StartTextInput() override { text_input_ = true; }
  void StopTextInput() override { text_input_ = false; }
  void Quit() override { quit_ = true; }
  FileRead ReadFile(std::string_view name) override { return files_.Read(name); }
  bool WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                 std::string& error) override {
    return files_.Write(name, bytes, error);
  }

 private:
  HeadlessOptions options_;
  FolderFiles files_;
  uint32_t ticks_ = kStartTicks;
  uint64_t randomize_calls_ = 0;
  bool can_draw_ = true;
  std::vector<uint16_t> frame_;
  int presented_ = 0;
  bool quit_ = false;
  bool confined_ = false;
  bool text_input_ = false;
  AudioFill fill_ = nullptr;
  void* fill_user_ = nullptr;
  std::vector<std::string> played_;
  std::vector<StreamCall> stream_calls_;
};

}  // namespace qlm
