/*
 * Stateless shapes that can be sampled at any time in any order. Adsr::At follows the attack,
 * decay and sustain until the release, then scales the level reached there linearly down to zero.
 */
#include "tools/sfx/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::sfx {

namespace {

double HeldLevel(const Adsr& env, double t) {
  if (t < env.attack) return t / env.attack;
  t -= env.attack;
  if (t < env.decay) return 1.0 - (1.0 - env.sustain) * (t / env.decay);
  return env.sustain;
}

}  // namespace

double Adsr::At(double t, double held) const {
  if (t < 0.0) return 0.0;
  if (t < held) return HeldLevel(*this, t);
  if (release <= 0.0) return 0.0;  // no release: silent at once, no division by zero
  const double fall = 1.0 - (t - held) / release;
  // A note released during the attack falls from where it got to: with attack 0.35 and held 0.07
  // the release starts at 0.2, not at 1.
  return fall <= 0.0 ? 0.0 : HeldLevel(*this, held) * fall;
}

double Decay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }

double Swell(double t, double rise) {
  if (t <= 0.0) return 0.0;
  if (t >= rise) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
}

}  // namespace qlm::sfx
