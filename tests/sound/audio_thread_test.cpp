// The game thread and a device thread at once, with the device lock a real mutex as the
// sound card's is; run under ThreadSanitizer this shows that nothing is shared without it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "sound/sound.h"
#include "tests/sound/fake_audio_platform.h"
#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

class ThreadedAudioPlatform : public FakeAudioPlatform {
 public:
  void LockAudio() override { device_.lock(); }
  void UnlockAudio() override { device_.unlock(); }
  // Closing waits for the period under way, as a device does.
  void CloseAudio() override {
    std::lock_guard<std::mutex> hold(device_);
    FakeAudioPlatform::CloseAudio();
  }
  // One period of the device: the callback runs holding the lock, as SDL runs it.
  void DevicePeriod() {
    std::lock_guard<std::mutex> hold(device_);
    if (fill_) fill_(user_, out_, 256);
  }

 private:
  std::mutex device_;
  int16_t out_[2 * 256] = {};
};

TEST(AudioThreadTest, TheGameAndTheDeviceShareOnlyThroughTheLock) {
  ThreadedAudioPlatform platform;
  platform.files["sounds.dxw"] = SoundArchive(GameWaves());
  platform.files["engine.dat"] = Wav16(Sine(100, 1, 5000), 22050);
  platform.files["sfx.dat"] = Wav16(Sine(300, 2, 5000), 22050);
  Sound sound(platform);
  sound.LoadArchive();
  sound.SetUpStreams();

  std::atomic<bool> running{true};
  std::thread device([&] {
    while (running) {
      platform.DevicePeriod();
      std::this_thread::sleep_for(std::chrono::microseconds(20));  // a device leaves gaps
    }
  });
  for (int frame = 0; frame < 2000; ++frame) {
    // What the flight asks of the engine hum every frame.
    if (frame % 2 == 0) sound.EngineStream().SetFrequency(16000 + 150 * (frame % 360));
    sound.EngineStream().SetVolume(frame % 3 == 0 ? 0 : -20);
    sound.PlayWave(frame % 15);
    if (frame % 50 == 0) sound.EngineStream().Start();
    if (frame % 70 == 0) sound.MusicStream().Start();
    if (frame % 90 == 0) sound.EngineStream().Stop();
    if (frame == 1000) sound.LoadArchive();
  }
  sound.Finalize();
  running = false;
  device.join();
  EXPECT_FALSE(platform.device_open());
}

}  // namespace
}  // namespace qlm::testing
