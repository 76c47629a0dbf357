/*
 * Delay-line effects that return only the wet signal, longer than the input by the tail. Echo uses
 * its own output buffer as the delay line, while Reverb sums parallel combs and passes the sum
 * through all-passes in series. The filters keep state between samples, so input must go through
 * them in time order; Reverb builds fresh ones for each call.
 */
#include "tools/sfx/space.h"

#include <array>

namespace qlm::sfx {

namespace {

class Comb {
 public:
  Comb(size_t length, double feedback, double damping)
      : line_(length, 0.0), feedback_(feedback), damping_(damping) {}
  double Process(double x) {
    const double out = line_[at_];
    // A one-pole lowpass inside the feedback path, so each trip round the line loses more of the
    // highs. Higher damping gives the previous value more weight.
    low_ = out * (1.0 - damping_) + low_ * damping_;
    line_[at_] = x + low_ * feedback_;
    if (++at_ == line_.size()) at_ = 0;
    return out;
  }

 private:
  Mono line_;
  double feedback_, damping_;
  double low_ = 0.0;
  size_t at_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : line_(length, 0.0) {}
  double Process(double x) {
    const double delayed = line_[at_];
    line_[at_] = x + delayed * 0.5;
    if (++at_ == line_.size()) at_ = 0;
    return delayed - x;
  }

 private:
  Mono line_;
  size_t at_ = 0;
};

// Mutually prime lengths at 44100 Hz, scaled for other rates.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};

// The added 1 keeps a line from being empty when scaling truncates to 0, since Process reads
// line_[at_] before any check.
size_t ScaledLength(int length, int spread, int rate) {
  return static_cast<size_t>((length + spread) * static_cast<double>(rate) / kEffectRate) + 1;
}

}  // namespace

Mono Echo(const Mono& dry, double seconds, double feedback, double tail, int rate) {
  const size_t delay = Samples(seconds, rate);
  Mono wet(dry.size() + Samples(tail, rate), 0.0);
  if (delay == 0) return wet;  // a zero delay would feed back into the same sample
  for (size_t i = delay; i < wet.size(); ++i) {
    const double input = i - delay < dry.size() ? dry[i - delay] : 0.0;
    // Reading back from wet makes the repeats recursive: with feedback 0.5 an impulse returns at
    // 1, 0.5, then 0.25.
    wet[i] = input + feedback * wet[i - delay];
  }
  return wet;
}

Mono Reverb(const Mono& dry, const Room& room, int spread, int rate) {
  std::vector<Comb> combs;
  for (int length : kCombLengths) {
    // Size 0.8 gives a feedback of 0.924; size 1 gives 0.98, still below 1, so the tail decays.
    combs.emplace_back(ScaledLength(length, spread, rate), 0.7 + 0.28 * room.size, room.damping);
  }
  std::vector<AllPass> passes;
  for (int length : kAllPassLengths) passes.emplace_back(ScaledLength(length, spread, rate));

  Mono wet(dry.size() + Samples(room.tail, rate), 0.0);
  for (size_t i = 0; i < wet.size(); ++i) {
    const double input = i < dry.size() ? dry[i] * 0.015 : 0.0;
    double sum = 0.0;
    for (Comb& comb : combs) sum += comb.Process(input);
    for (AllPass& pass : passes) sum = pass.Process(sum);
    wet[i] = sum;
  }
  return wet;
}

}  // namespace qlm::sfx
