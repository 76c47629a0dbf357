// A platform with files in memory and an audio device the test drives: OpenAudio keeps the
// fill callback, and Pull calls it as the device's thread would.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qlm::testing {

// Stands in for the game's platform on a single thread; tests set the public fields to shape what
// Sound finds and read them to see what it did.
class FakeAudioPlatform : public Platform {
 public:
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::vector<uint8_t>, std::less<>> files;
  std::set<std::string, std::less<>> unreadable;
  bool has_device = true;
  int opens = 0, closes = 0;
  std::vector<std::string> played;
  std::vector<std::string> stream_calls;  // "EngineStream SetVolume -20"

  std::vector<int16_t> Pull(int frames) {
    std::vector<int16_t> out(2 * static_cast<std::size_t>(frames), 0);
    // A real device's callback takes the same lock, so code still holding it here would block the
    // device.
    EXPECT_EQ(locks_, 0) << "the callback ran while the game thread held the lock";
    // With no device open the buffer stays all zeros.
    if (fill_) fill_(user_, out.data(), frames);
    return out;
  }
  bool device_open() const { return fill_ != nullptr; }

  uint32_t Ticks() override { return 0; }
  uint64_t RandomizeSeed() override { return 0; }
  bool CanDraw() override { return false; }
  void Present(const uint16_t*, int) override {}
  bool OpenAudio(AudioFill fill, void* user, std::string& error) override {
    // Counts attempts, so a refused open is included.
    ++opens;
    if (!has_device) {
      error = "no sound card here";
      return false;
    }
    fill_ = fill;
    user_ = user;
    return true;
  }
  void LockAudio() override { ++locks_; }
  void UnlockAudio() override {
    EXPECT_GT(locks_, 0) << "unlocked without a lock";
    --locks_;
  }
  void CloseAudio() override {
    ++closes;
    // Clearing the callback is what marks the device closed, for Pull and device_open alike.
    fill_ = nullptr;
  }
  void NoteWavePlayed(std::string_view name) override { played.emplace_back(name); }
  void NoteStreamCall(std::string_view stream, std::string_view call, int value) override {
    stream_calls.push_back(std::string(stream) + " " + std::string(call) + " " +
                           std::to_string(value));
  }
  void ConfineCursor(int, int, int, int) override {}
  void ReleaseCursor() override {}
  void StartTextInput() override {}
  void StopTextInput() override {}
  void Quit() override {}
  FileRead ReadFile(std::string_view name) override {
    FileRead read;
    // Tested before files, so a name in both is unreadable.
    if (unreadable.count(name)) {
      read.status = FileRead::Status::kUnreadable;
      read.error = "permission denied";
    } else if (auto it = files.find(name); it != files.end()) {
      read.status = FileRead::Status::kOk;
      read.bytes = it->second;
    } else {
      // The status keeps its default, which stands for a missing file.
      read.error = std::string(name) + ": file not found";
    }
    return read;
  }
  bool WriteFile(std::string_view, std::span<const uint8_t>, std::string&) override {
    return false;
  }

 protected:
  // Protected so that a derived platform can run the callback under a lock of its own.
  AudioFill fill_ = nullptr;
  void* user_ = nullptr;

 private:
  // A depth count and not a mutex: it checks that locks pair up but keeps no thread out.
  int locks_ = 0;
};

}  // namespace qlm::testing
