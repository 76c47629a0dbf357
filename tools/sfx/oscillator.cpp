#include "tools/sfx/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::sfx {

namespace {

// Smooths the jump of a naive wave over one sample either side of it, which removes most of
// the aliasing that makes raw saws and squares hiss at high pitches.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::Next(double hz, double width) {
  const double dt = std::clamp(std::abs(hz) / rate_, 1e-9, 0.5);
  double out = 0.0;
  switch (shape_) {
    case Shape::kSine:
      out = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Shape::kTriangle:
      out = 1.0 - 4.0 * std::abs(phase_ - 0.5);
      break;
    case Shape::kSaw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Shape::kSquare: {
      width = std::clamp(width, dt, 1.0 - dt);
      out = phase_ < width ? 1.0 : -1.0;
      out += PolyBlep(phase_, dt);
      out -= PolyBlep(std::fmod(phase_ + 1.0 - width, 1.0), dt);
      out -= 2.0 * width - 1.0;  // a narrow pulse would otherwise carry a DC offset
      break;
    }
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return out;
}

double NoteHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

}  // namespace qlm::sfx
