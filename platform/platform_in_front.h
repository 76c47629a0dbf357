// A platform in front of another, the machine: it passes everything on. The recorder and the
// replayer stand in front of the real platform so, and take over what they write or hand out.
#pragma once

#include "platform/platform.h"

namespace qlm {

class PlatformInFront : public Platform {
 public:
  explicit PlatformInFront(Platform& machine) : machine_(machine) {}

  uint32_t Ticks() override { return machine_.Ticks(); }
  uint64_t RandomizeSeed() override { return machine_.RandomizeSeed(); }
  bool CanDraw() override { return machine_.CanDraw(); }
  void Present(const uint16_t* rgb565, int pitch_pixels) override {
    machine_.Present(rgb565, pitch_pixels);
  }
  bool OpenAudio(AudioFill fill, void* user, std::string& error) override {
    return machine_.OpenAudio(fill, user, error);
  }
  void LockAudio() override { machine_.LockAudio(); }
  void UnlockAudio() override { machine_.UnlockAudio(); }
  void CloseAudio() override { machine_.CloseAudio(); }
  void NoteWavePlayed(std::string_view name_or_position) override {
    machine_.NoteWavePlayed(name_or_position);
  }
  void NoteStreamCall(std::string_view stream, std::string_view call, int value) override {
    machine_.NoteStreamCall(stream, call, value);
  }
  void ConfineCursor(int left, int top, int right, int bottom) override {
    machine_.ConfineCursor(left, top, right, bottom);
  }
  void ReleaseCursor() override { machine_.ReleaseCursor(); }
  void StartTextInput() override { machine_.StartTextInput(); }
  void StopTextInput() override { machine_.StopTextInput(); }
  void Quit() override { machine_.Quit(); }
  FileRead ReadFile(std::string_view name) override { return machine_.ReadFile(name); }
  bool WriteFile(std::string_view name, std::span<const uint8_t> bytes,
                 std::string& error) override {
    return machine_.WriteFile(name, bytes, error);
  }

 protected:
  Platform& machine_;
};

}  // namespace qlm
