#include "tools/sfx/engine.h"

#include <cmath>
#include <numbers>

#include "tools/sfx/filter.h"
#include "tools/sfx/noise.h"

namespace qlm::sfx {

namespace {

// Two seconds; every periodic part below makes a whole number of cycles in it, so the
// loop closes exactly. The game plays it from 0.73 to 3.2 times as fast, so the drone sits
// low (50 Hz becomes 36 to 160 Hz) and little energy lies above a few kilohertz.
constexpr size_t kLoop = 2 * kEngineRate;
constexpr double kLoopSeconds = static_cast<double>(kLoop) / kEngineRate;
constexpr double kFundamental = 50.0;
constexpr double kHumRms = 0.07;  // -23 dBFS

// Cycles per loop rounded to a whole number, as a frequency.
double Looping(double hz) { return std::round(hz * kLoopSeconds) / kLoopSeconds; }

double Drone(double t, const double (&phases)[24]) {
  double sum = 0.0;
  for (int k = 1; k <= 24; ++k) {
    // Odd harmonics a little stronger: the hollow growl of a pulsing exhaust.
    const double weight = (k % 2 == 1 ? 1.0 : 0.6) / std::pow(k, 1.1);
    sum += weight * std::sin(kTwoPi * kFundamental * k * t + phases[k - 1]);
  }
  return sum;
}

// Broadband rumble and hiss. Noise cannot repeat by itself, so it is rendered past the loop
// and its overhang is cross-faded, at equal power, into the start.
Mono Turbulence() {
  Noise noise(31);
  OnePole rumble(180, kEngineRate);
  Biquad hiss(Response::kBandpass, 1400, 1.2, kEngineRate);
  const size_t overlap = kEngineRate / 4;
  Mono long_take(kLoop + overlap);
  for (double& s : long_take) {
    const double white = noise.White();
    s = rumble.Lowpass(white) * 3.0 + hiss.Process(white) * 0.12;
  }
  Mono loop(long_take.begin(), long_take.begin() + kLoop);
  for (size_t i = 0; i < overlap; ++i) {
    const double fade = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / overlap);
    const double keep = std::cos(0.5 * std::numbers::pi * static_cast<double>(i) / overlap);
    loop[i] = long_take[i] * fade + long_take[kLoop + i] * keep;
  }
  return loop;
}

}  // namespace

Mono EngineHum() {
  Noise noise(37);
  double phases[24];
  for (double& phase : phases) phase = kTwoPi * noise.Uniform();

  const double throb_hz = Looping(6.0);
  const double whine_hz = Looping(kFundamental * 9.5);
  const double drift_hz = Looping(0.5);
  Mono hum = Turbulence();
  for (size_t i = 0; i < kLoop; ++i) {
    const double t = static_cast<double>(i) / kEngineRate;
    const double throb = 1.0 + 0.18 * std::sin(kTwoPi * throb_hz * t);
    // A slow drift of the whine's pitch, about 2 Hz either way, keeps it from sounding static.
    const double drift = 4.0 * std::sin(kTwoPi * drift_hz * t);
    const double whine = std::sin(kTwoPi * whine_hz * t + drift);
    hum[i] = Drone(t, phases) * throb + 0.12 * whine + 0.35 * hum[i];
  }
  RemoveDc(hum);
  // The game plays the hum at full volume and the effects 8 dB down: made as loud on
  // average as an effect sounds there, so the steady hum does not cover the shots.
  Scale(hum, kHumRms / Rms(hum));
  return hum;
}

}  // namespace qlm::sfx
