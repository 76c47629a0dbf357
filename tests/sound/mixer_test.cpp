#include "sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

// Mono samples as the mixer's interleaved stereo.
std::vector<int16_t> Stereo(const std::vector<int16_t>& mono) {
  std::vector<int16_t> out;
  for (int16_t s : mono) out.insert(out.end(), {s, s});
  return out;
}

std::vector<int16_t> Ramp(int frames) {
  std::vector<int16_t> mono(frames);
  std::iota(mono.begin(), mono.end(), int16_t{1});
  return mono;
}

// The left channel of the next `frames` frames.
std::vector<int> Pull(Mixer& mixer, int frames) {
  std::vector<int16_t> out(2 * frames);
  mixer.Fill(out.data(), frames);
  std::vector<int> left(frames);
  for (int k = 0; k < frames; ++k) left[k] = out[2 * k];
  return left;
}

void LoadWaves(Mixer& mixer, std::vector<MixerWave> waves) { mixer.SetWaves(waves); }

void LoadLoop(Mixer& mixer, const std::vector<int16_t>& mono, int rate,
              StreamSlot slot = StreamSlot::kEngine) {
  std::vector<int16_t> samples = Stereo(mono);
  mixer.SetStreamLoop(slot, samples, rate);
}

// Rising zero crossings per second of a pulled tone: its frequency.
int ToneHz(const std::vector<int>& left) {
  int crossings = 0;
  for (std::size_t k = 1; k < left.size(); ++k) crossings += left[k - 1] < 0 && left[k] >= 0;
  return static_cast<int>(std::lround(crossings * double{kAudioRate} / left.size()));
}

TEST(MixerTest, CopiesPastTheLimitRestartTheOldest) {
  Mixer mixer;
  LoadWaves(mixer, {MixerWave{Stereo(Ramp(1000)), 2, 1.0f}});
  mixer.Play(0);
  Pull(mixer, 100);
  mixer.Play(0);
  Pull(mixer, 100);
  mixer.Play(0);  // the first copy, at frame 200, starts again
  // The restarted copy at its frame 0 (value 1), the second copy at its frame 100 (value 101).
  EXPECT_EQ(Pull(mixer, 1)[0], 1 + 101);
}

TEST(MixerTest, ALimitOfNoCopiesStillPlaysOne) {
  Mixer mixer;
  LoadWaves(mixer, {MixerWave{Stereo(Constant(10, 100)), 0, 1.0f}});
  mixer.Play(0);
  mixer.Play(0);
  EXPECT_EQ(Pull(mixer, 1)[0], 100);
}

TEST(MixerTest, AFullMixerGivesTheOldestVoiceToTheNewPlay) {
  Mixer mixer;
  LoadWaves(mixer, {MixerWave{Stereo(Ramp(1000)), 255, 1.0f}});
  for (int i = 0; i < Mixer::kVoices; ++i) {
    mixer.Play(0);
    Pull(mixer, 1);
  }
  mixer.Play(0);  // the copy now at frame 32 gives way to one at frame 0
  // Copies at frames 0 to 31 sound (values 1 to 32): 32 * 33 / 2.
  EXPECT_EQ(Pull(mixer, 1)[0], Mixer::kVoices * (Mixer::kVoices + 1) / 2);
}

TEST(MixerTest, LoudMixesSaturate) {
  for (int16_t level : {int16_t{30000}, int16_t{-30000}}) {
    Mixer mixer;
    LoadWaves(mixer, {MixerWave{Stereo(Constant(10, level)), 4, 1.0f}});
    mixer.Play(0);
    mixer.Play(0);
    EXPECT_EQ(Pull(mixer, 1)[0], level > 0 ? 32767 : -32768);
  }
}

TEST(MixerTest, AWaveEndsAndFreesItsVoice) {
  Mixer mixer;
  LoadWaves(mixer, {MixerWave{Stereo(Constant(300, 50)), 1, 1.0f}});
  mixer.Play(0);
  const std::vector<int> out = Pull(mixer, 400);
  EXPECT_EQ(out[299], 50);
  EXPECT_EQ(out[300], 0);
}

TEST(MixerTest, TheStreamRateSetsThePitch) {
  // 200 Hz at the file's own rate of 8000 Hz.
  const std::vector<int16_t> tone = Sine(400, 10, 10000);
  struct Case {
    int rate, want_hz;
  };
  for (const Case c : {Case{8000, 200}, Case{16000, 400}, Case{4000, 100}, Case{113000, 2825}}) {
    SCOPED_TRACE(c.rate);
    Mixer mixer;
    LoadLoop(mixer, tone, 8000);
    mixer.SetStreamRate(StreamSlot::kEngine, c.rate);
    mixer.StartStream(StreamSlot::kEngine);
    Pull(mixer, kRampFrames);
    EXPECT_NEAR(ToneHz(Pull(mixer, kAudioRate)), c.want_hz, 1);
  }
}

TEST(MixerTest, StartAfterStopGoesOnWhereItStopped) {
  Mixer mixer;
  LoadLoop(mixer, Ramp(5000), kAudioRate);  // one file frame per device frame
  mixer.StartStream(StreamSlot::kEngine);
  Pull(mixer, 1000);
  mixer.StopStream(StreamSlot::kEngine);
  mixer.StopStream(StreamSlot::kEngine);  // nothing: it is stopping already
  const std::vector<int> fading = Pull(mixer, 2 * kRampFrames);
  EXPECT_EQ(fading[kRampFrames - 1], 0);
  EXPECT_EQ(fading.back(), 0);
  mixer.StartStream(StreamSlot::kEngine);
  const std::vector<int> out = Pull(mixer, kRampFrames + 10);
  // The fade-out carried it kRampFrames past frame 1000; it halted there.
  for (int k = kRampFrames; k < kRampFrames + 10; ++k)
    EXPECT_EQ(out[k], 1000 + kRampFrames + k + 1);
  mixer.StartStream(StreamSlot::kEngine);  // nothing: playing already
  EXPECT_EQ(Pull(mixer, 1)[0], 1000 + 2 * kRampFrames + 11);
}

TEST(MixerTest, LoopsHaveNoSeamAtAnyRate) {
  // A constant loop must come out constant: a seam that does not interpolate into the loop's
  // start, or reads past its end, shows as a dip.
  for (int frames : {1, 2, 3, 997}) {
    for (int rate : {1, 7, 30011, kAudioRate, 113000, kHighestStreamRate, 1000000}) {
      SCOPED_TRACE(::testing::Message() << frames << " frames at " << rate << " Hz");
      Mixer mixer;
      LoadLoop(mixer, Constant(frames, 20000), 8000);
      mixer.SetStreamRate(StreamSlot::kEngine, rate);
      mixer.StartStream(StreamSlot::kEngine);
      Pull(mixer, kRampFrames);
      const std::vector<int> out = Pull(mixer, 3000);
      EXPECT_EQ(*std::min_element(out.begin(), out.end()), 20000);
      EXPECT_EQ(*std::max_element(out.begin(), out.end()), 20000);
    }
  }
}

int LargestStep(const std::vector<int>& out) {
  int largest = 0;
  for (std::size_t k = 1; k < out.size(); ++k)
    largest = std::max(largest, std::abs(out[k] - out[k - 1]));
  return largest;
}

TEST(MixerTest, ASineLoopRunsSmoothlyThroughItsSeam) {
  Mixer mixer;
  LoadLoop(mixer, Sine(441, 5, 10000), 30000);
  mixer.StartStream(StreamSlot::kEngine);
  Pull(mixer, kRampFrames);
  // The steepest slope of the tone, per device frame, with room for rounding.
  const double slope = 2 * M_PI * 10000 * 5 / 441 * 30000 / kAudioRate;
  EXPECT_LE(LargestStep(Pull(mixer, 5000)), slope * 1.02 + 2);
}

TEST(MixerTest, VolumeChangesGlide) {
  Mixer mixer;
  LoadLoop(mixer, Constant(100, 20000), kAudioRate);
  mixer.StartStream(StreamSlot::kEngine);
  Pull(mixer, kRampFrames);
  mixer.SetStreamVolume(StreamSlot::kEngine, -2000);  // a tenth of the amplitude
  const std::vector<int> out = Pull(mixer, kRampFrames + 10);
  EXPECT_LE(LargestStep(out), 18000 / kRampFrames + 1);
  EXPECT_EQ(out.back(), 2000);
}

TEST(MixerTest, TheMixDoesNotDependOnHowTheDevicePullsIt) {
  auto make = [] {
    Mixer mixer;
    LoadWaves(mixer, {MixerWave{Stereo(Ramp(700)), 4, 0.5f}});
    LoadLoop(mixer, Sine(333, 3, 8000), 22050, StreamSlot::kEngine);
    LoadLoop(mixer, Ramp(50), 5000, StreamSlot::kMusic);
    mixer.SetStreamRate(StreamSlot::kEngine, 31234);
    mixer.StartStream(StreamSlot::kEngine);
    mixer.StartStream(StreamSlot::kMusic);
    mixer.Play(0);
    return mixer;
  };
  Mixer whole = make();
  Mixer pieces = make();
  const std::vector<int> once = Pull(whole, 2000);
  std::vector<int> bit_by_bit;
  for (int n = 1; bit_by_bit.size() < once.size(); n = n * 3 % 701 + 1) {
    const int take = std::min<int>(n, static_cast<int>(once.size() - bit_by_bit.size()));
    const std::vector<int> part = Pull(pieces, take);
    bit_by_bit.insert(bit_by_bit.end(), part.begin(), part.end());
  }
  EXPECT_EQ(bit_by_bit, once);
}

TEST(MixerTest, CallsWithoutAWaveOrLoopDoNothing) {
  Mixer mixer;
  mixer.Play(0);
  mixer.Play(-1);
  mixer.SetWaveVolume(3, 0);
  mixer.StartStream(StreamSlot::kMusic);
  mixer.SetStreamRate(StreamSlot::kMusic, 1000);
  EXPECT_EQ(Pull(mixer, 10), std::vector<int>(10, 0));
}

TEST(MixerTest, GainFollowsTheDecibels) {
  EXPECT_FLOAT_EQ(GainOf(0), 1.0f);
  EXPECT_NEAR(GainOf(-800), std::pow(10.0, -8.0 / 20), 1e-6);
  EXPECT_NEAR(GainOf(-2000), 0.1, 1e-6);
  EXPECT_FLOAT_EQ(GainOf(500), 1.0f);  // no louder than full
  EXPECT_FLOAT_EQ(GainOf(-20000), GainOf(kQuietestVolume));
}

}  // namespace
}  // namespace qlm::testing
