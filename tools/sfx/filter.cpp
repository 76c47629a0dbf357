/*
 * Recursive filters that take one sample at a time. Tune only replaces coefficients and leaves the
 * remembered samples alone, while Lowpass and Process advance that memory, so they must see each
 * sample once and in order.
 */
#include "tools/sfx/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::sfx {

namespace {

// Keeps a cutoff between a few hertz and just under Nyquist, where the formulas blow up.
double SafeCutoff(double hz, int rate) { return std::clamp(hz, 5.0, 0.45 * rate); }

}  // namespace

void OnePole::Tune(double hz, int rate) {
  // The step towards the input stays between 0 and 1, so the state cannot overshoot: 180 Hz at
  // 22050 samples a second gives about 0.05.
  coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * SafeCutoff(hz, rate) / rate);
}

double OnePole::Lowpass(double x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

void Biquad::Tune(Response response, double hz, double q, int rate) {
  const double w = 2.0 * std::numbers::pi * SafeCutoff(hz, rate) / rate;
  // The floor keeps a zero q from dividing by zero.
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  const double cosw = std::cos(w);
  const double a0 = 1.0 + alpha;
  switch (response) {
    case Response::kLowpass:
      b0_ = b2_ = (1.0 - cosw) / 2.0 / a0;
      b1_ = (1.0 - cosw) / a0;
      break;
    case Response::kHighpass:
      b0_ = b2_ = (1.0 + cosw) / 2.0 / a0;
      b1_ = -(1.0 + cosw) / a0;
      break;
    case Response::kBandpass:  // 0 dB at the centre
      b0_ = alpha / a0;
      b1_ = 0.0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older sample moves first, or both delays would hold the same value.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace qlm::sfx
