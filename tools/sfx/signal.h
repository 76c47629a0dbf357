// Sample buffers and the handful of operations every recipe needs: placing, scaling,
// fading and normalising.
#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace qlm::sfx {

constexpr int kEffectRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Mono = std::vector<double>;

struct Stereo {
  Mono left, right;
};

size_t Samples(double seconds, int rate = kEffectRate);
Mono Silence(double seconds, int rate = kEffectRate);

// One sample for every step of time: `at(t)` with t in seconds from the start.
template <typename Fn>
Mono Render(double seconds, Fn&& at, int rate = kEffectRate) {
  Mono out(Samples(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / rate);
  return out;
}

// Adds src into dst from sample `offset` on, growing dst when src runs past its end.
void MixInto(Mono& dst, const Mono& src, size_t offset = 0, double gain = 1.0);
// Adds src into a fixed-length loop, wrapping whatever runs past the end to the start, as
// it would sound from the second time round on.
void MixLooped(Mono& loop, const Mono& src, size_t offset, double gain = 1.0);

double Peak(const Mono& samples);
double Rms(const Mono& samples);
void Scale(Mono& samples, double gain);
// Scales so the largest magnitude becomes `peak` (linear); silence stays silence.
void NormalisePeak(Mono& samples, double peak);
// Peaks at `peak`, but no louder on average than `rms`: dense sounds such as steady tones
// would otherwise stand out from the rest at the same peak.
void Level(Mono& samples, double peak, double rms);
void NormalisePeak(Stereo& samples, double peak);
// Short linear fades against clicks at the start and the end.
void FadeEdges(Mono& samples, double in_seconds, double out_seconds, int rate = kEffectRate);
void RemoveDc(Mono& samples);

// -1 dBFS as a linear gain, and the loudest average level an effect may have (-14 dBFS).
constexpr double kPeakLevel = 0.891;
constexpr double kLoudestRms = 0.2;
// The music plays at full volume and the effects 8 dB down; -7 dBFS keeps the tune under them.
constexpr double kMusicPeakLevel = 0.447;

}  // namespace qlm::sfx
