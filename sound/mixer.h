// The game's own mixer: one-shot copies of the archive's waves and two looping streams with
// a settable rate, mixed into the device's interleaved stereo int16 at kAudioRate.
// Fill runs on the audio thread; every other call is made by the game thread, under the
// device lock once the device is open. Fill never allocates and never waits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace qlm {

inline constexpr int kLowestStreamRate = 1;
inline constexpr int kHighestStreamRate = 200000;
inline constexpr int kQuietestVolume = -10000;  // hundredths of a decibel
inline constexpr int kLoudestVolume = 0;
// Volume changes, starts and stops glide over this many frames (about 6 ms), so none clicks.
inline constexpr int kRampFrames = 256;
// A stream's position is 32.32 fixed point, so its loop must stay below 2^31 frames.
inline constexpr uint64_t kLongestLoopFrames = uint64_t{1} << 31;

// The amplitude factor of a volume in hundredths of a decibel, clamped to the range above.
float GainOf(int centibels);

struct MixerWave {
  std::vector<int16_t> samples;  // interleaved stereo at kAudioRate
  int most_copies = 1;
  float gain = 1.0f;
};

enum class StreamSlot { kEngine, kMusic };

class Mixer {
 public:
  static constexpr int kVoices = 32;

  // Replaces every wave and silences the copies playing.
  void SetWaves(std::vector<MixerWave>& waves);  // swaps the old ones out to the caller
  void SetWaveVolume(int wave, int centibels);
  // One copy from its start; past the wave's limit the copy started longest ago restarts.
  void Play(int wave);

  // Gives the stream its loop (interleaved stereo, `rate` frames per second), stopped, at
  // its start, at full volume; swaps the old loop out to the caller, to be freed outside.
  void SetStreamLoop(StreamSlot slot, std::vector<int16_t>& samples, int rate);
  void StartStream(StreamSlot slot);
  void StopStream(StreamSlot slot);
  void SetStreamRate(StreamSlot slot, int hz);
  void SetStreamVolume(StreamSlot slot, int centibels);

  void Fill(int16_t* stereo_out, int frames);

 private:
  struct Voice {
    int wave = -1;  // -1: free
    std::size_t frame = 0;
    uint64_t started = 0;
  };
  // A level that glides to its target over kRampFrames.
  struct Ramp {
    float value = 0.0f, target = 0.0f, step = 0.0f;
    int frames_left = 0;
    void GlideTo(float to);
    float Next();
  };
  struct Stream {
    std::vector<int16_t> samples;
    uint64_t length = 0;    // frames, in 32.32 fixed point
    uint64_t position = 0;  // 32.32 fixed point, always below length
    uint64_t step = 0;      // file frames per device frame, 32.32 fixed point
    bool playing = false;   // the game's wish; the stream runs on until its fade-out ends
    bool running = false;
    float gain = 1.0f;
    Ramp level;
  };

  void MixVoices(float* mix, int frames);
  void MixStream(Stream& stream, float* mix, int frames);
  Stream& StreamAt(StreamSlot slot) { return streams_[static_cast<int>(slot)]; }

  std::vector<MixerWave> waves_;
  std::array<Voice, kVoices> voices_{};
  uint64_t plays_ = 0;
  std::array<Stream, 2> streams_{};
};

}  // namespace qlm
