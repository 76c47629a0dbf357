// The mixer's cost: one second of audio with 16 copies sounding and both streams looping,
// the engine at a rate that is not a multiple of the device's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "sound/mixer.h"

namespace qlm {
namespace {

std::vector<int16_t> Tone(std::size_t frames, double period) {
  std::vector<int16_t> out(2 * frames);
  for (std::size_t i = 0; i < frames; ++i)
    out[2 * i] = out[2 * i + 1] =
        static_cast<int16_t>(8000 * std::sin(2 * M_PI * static_cast<double>(i) / period));
  return out;
}

void BM_MixOneSecond(benchmark::State& state) {
  constexpr int kCopies = 16;
  Mixer mixer;
  std::vector<MixerWave> waves;
  // Long enough that no copy ends within the second.
  for (int i = 0; i < kCopies; ++i) waves.push_back({Tone(2 * kAudioRate, 50 + i), 1, 0.4f});
  mixer.SetWaves(waves);
  std::vector<int16_t> engine = Tone(22050, 37.5), music = Tone(4 * 22050, 100);
  mixer.SetStreamLoop(StreamSlot::kEngine, engine, 22050);
  mixer.SetStreamLoop(StreamSlot::kMusic, music, 22050);
  mixer.SetStreamRate(StreamSlot::kEngine, 16000 + 150 * 250);
  mixer.StartStream(StreamSlot::kEngine);
  mixer.StartStream(StreamSlot::kMusic);

  constexpr int kDeviceFrames = 1024;  // what a device asks for at a time
  std::vector<int16_t> out(2 * kDeviceFrames);
  for (auto _ : state) {
    for (int i = 0; i < kCopies; ++i) mixer.Play(i);
    for (int done = 0; done < kAudioRate; done += kDeviceFrames) {
      mixer.Fill(out.data(), kDeviceFrames);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetLabel("1 s of audio, 16 copies and 2 streams");
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qlm
