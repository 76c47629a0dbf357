/*
 * Arithmetic on buffers of doubles: durations turn into sample counts, and buffers are then mixed,
 * measured and rescaled in place. The measuring functions feed the scaling ones, so normalising
 * reads the whole buffer before it changes a sample. Silence measures as 0, and NormalisePeak then
 * leaves it unscaled instead of dividing by zero.
 */
#include "tools/sfx/signal.h"

#include <algorithm>
#include <cmath>

namespace qlm::sfx {

size_t Samples(double seconds, int rate) {
  // Rounding rather than truncating keeps 0.07 s at 44100 Hz at 3087 samples even if the product
  // lands just below. Negative durations count as zero.
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * rate));
}

Mono Silence(double seconds, int rate) { return Mono(Samples(seconds, rate), 0.0); }

void MixInto(Mono& dst, const Mono& src, size_t offset, double gain) {
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

void MixLooped(Mono& loop, const Mono& src, size_t offset, double gain) {
  if (loop.empty()) return;  // nothing to wrap into
  // In a loop of 100 samples an offset of 250 starts at 50. A source longer than the loop wraps
  // repeatedly and adds up on itself.
  size_t at = offset % loop.size();
  for (double sample : src) {
    loop[at] += gain * sample;
    if (++at == loop.size()) at = 0;
  }
}

double Peak(const Mono& samples) {
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double Rms(const Mono& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (double s : samples) sum += s * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

void Scale(Mono& samples, double gain) {
  for (double& s : samples) s *= gain;
}

void NormalisePeak(Mono& samples, double peak) {
  const double current = Peak(samples);
  if (current > 0.0) Scale(samples, peak / current);
}

void Level(Mono& samples, double peak, double rms) {
  NormalisePeak(samples, peak);
  const double loudness = Rms(samples);
  // This step only turns down: a measured 0.4 against a limit of 0.2 halves every sample, and the
  // peak with it.
  if (loudness > rms) Scale(samples, rms / loudness);
}

void NormalisePeak(Stereo& samples, double peak) {
  // One gain for both sides keeps the balance between them.
  const double current = std::max(Peak(samples.left), Peak(samples.right));
  if (current <= 0.0) return;
  Scale(samples.left, peak / current);
  Scale(samples.right, peak / current);
}

void FadeEdges(Mono& samples, double in_seconds, double out_seconds, int rate) {
  const size_t n = samples.size();
  const size_t in = std::min(n, Samples(in_seconds, rate));
  const size_t out = std::min(n, Samples(out_seconds, rate));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<double>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<double>(i) / out;
}

void RemoveDc(Mono& samples) {
  if (samples.empty()) return;
  double mean = 0.0;
  for (double s : samples) mean += s;
  mean /= static_cast<double>(samples.size());
  for (double& s : samples) s -= mean;
}

}  // namespace qlm::sfx
