// One-pole and biquad filters. Each keeps its own state, so a recipe may retune it every
// sample for sweeps without clicks.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

class OnePole {
 public:
  explicit OnePole(double hz, int rate = kEffectRate) { Tune(hz, rate); }
  void Tune(double hz, int rate = kEffectRate);
  double Lowpass(double x);
  double Highpass(double x) { return x - Lowpass(x); }

 private:
  double coefficient_ = 0.0;
  double state_ = 0.0;
};

enum class Response { kLowpass, kHighpass, kBandpass };

// The usual cookbook biquad in direct form I.
class Biquad {
 public:
  Biquad(Response response, double hz, double q, int rate = kEffectRate) {
    Tune(response, hz, q, rate);
  }
  void Tune(Response response, double hz, double q, int rate = kEffectRate);
  double Process(double x);

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace qlm::sfx
