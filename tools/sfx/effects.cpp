/*
 * Synthesises four short effects from oscillators, noise and filters. Each sound is computed by a
 * function of time passed to Render, which captures its oscillators and filters by reference so
 * their state carries on between samples. The finished buffer is then mixed or corrected as
 * needed, and its edges are faded last to avoid clicks.
 */
#include "tools/sfx/effects.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/oscillator.h"
#include "tools/sfx/space.h"

namespace qlm::sfx {

namespace {

// One falling zap: a narrow pulse and a saw whose brightness falls with the pitch.
Mono Zap(double from_hz, double to_hz, double seconds) {
  Oscillator pulse(Shape::kSquare), saw(Shape::kSaw);
  Biquad tone(Response::kLowpass, 8000, 0.9);
  return Render(seconds, [&](double t) {
    const double k = t / seconds;
    // The pitch falls by equal ratios in equal times: from 2300 to 480 Hz it passes about 1051
    // halfway, not 1390.
    const double hz = from_hz * std::pow(to_hz / from_hz, k);
    tone.Tune(Response::kLowpass, 1800 + 7000 * (1 - k), 0.9);
    const double raw = 0.6 * pulse.Next(hz, 0.3) + 0.4 * saw.Next(hz * 1.007);
    return tone.Process(raw) * Swell(t, 0.002) * Decay(t, seconds * 0.4);
  });
}

}  // namespace

Mono Laser() {
  // Kept short and with a soft tail so six salvos a second blur into a rattle, not a drone.
  Mono out = Zap(2300, 480, 0.075);
  // The second, higher zap starts 0.03 s in, overlapping the first for 0.045 s.
  MixInto(out, Zap(2700, 560, 0.075), Samples(0.03), 0.8);
  FadeEdges(out, 0.0005, 0.012);
  return out;
}

Mono Beam() {
  constexpr double kLength = 0.7;
  constexpr std::array<double, 5> kRatios = {1.0, 1.502, 2.003, 2.997, 4.01};
  std::array<Oscillator, kRatios.size()> partials;  // sines
  Noise noise(7);
  Biquad sparkle(Response::kBandpass, 2000, 6);
  Mono dry = Render(kLength, [&](double t) {
    const double k = t / kLength;
    const double base = 280 * std::pow(7.0, k);
    double tone = 0.0;
    for (size_t i = 0; i < kRatios.size(); ++i) {
      tone += partials[i].Next(base * kRatios[i]) / static_cast<double>(i + 1);
    }
    // The flutter swings the tone between 0.3 and 1. Because the rate itself grows with t, the
    // momentary speed is 14 + 32k, rising from 14 to 46 Hz.
    const double flutter = 0.65 + 0.35 * std::sin(2 * std::numbers::pi * (14 + 16 * k) * t);
    sparkle.Tune(Response::kBandpass, base * 4.5, 6);
    const double shimmer = sparkle.Process(noise.White()) * 1.5;
    // Answers at once, since the flash starts in the same frame, then swells as it rises.
    const double level = Swell(t, 0.03) * (0.5 + 0.5 * Swell(t, 0.35)) * (1 - Swell(t - 0.5, 0.2));
    return (tone * flutter + shimmer) * level;
  });
  Mono out = dry;
  MixInto(out, Echo(dry, 0.065, 0.35, 0.0), 0, 0.35);
  // Cut to length before fading; the other order could cut off the fade-out.
  out.resize(Samples(kLength));
  FadeEdges(out, 0.002, 0.02);
  return out;
}

Mono Treffer() {
  constexpr double kLength = 0.3;
  Oscillator body(Shape::kSine), grit(Shape::kSquare);
  Noise noise(11);
  Biquad crack(Response::kLowpass, 4000, 0.8);
  Mono out = Render(kLength, [&](double t) {
    const double thump = body.Next(48 + 170 * Decay(t, 0.025)) * Decay(t, 0.09);
    const double buzz = grit.Next(95 + 60 * Decay(t, 0.02)) * Decay(t, 0.03) * 0.25;
    crack.Tune(Response::kLowpass, 600 + 5000 * Decay(t, 0.03), 0.8);
    const double burst = crack.Process(noise.White()) * Decay(t, 0.045) * 0.9;
    return thump + buzz + burst;
  });
  // Removing the offset shifts the whole wave, so it has to come before the fades that bring the
  // ends to zero.
  RemoveDc(out);
  FadeEdges(out, 0.0005, 0.03);
  return out;
}

Mono Grind() {
  constexpr double kLength = 0.32;
  constexpr std::array<double, 3> kResonances = {1230, 2170, 3480};
  Noise noise(13);
  std::array<Biquad, kResonances.size()> plates = {Biquad(Response::kBandpass, kResonances[0], 14),
                                                   Biquad(Response::kBandpass, kResonances[1], 14),
                                                   Biquad(Response::kBandpass, kResonances[2], 14)};
  Oscillator judder(Shape::kSaw);
  Biquad rumble(Response::kLowpass, 500, 0.7);
  OnePole grip(120);  // how hard the hull bites: a slow random stick and slip
  Mono out = Render(kLength, [&](double t) {
    // The 0.4 floor keeps the scrape from dropping out. Bite scales both the plates' excitation
    // and the rumble, so they surge together.
    const double bite = 0.4 + std::abs(grip.Lowpass(noise.White() * 3.0));
    const double excite = noise.White() * bite;
    double metal = 0.0;
    for (Biquad& plate : plates) metal += plate.Process(excite);
    const double low = rumble.Process(judder.Next(62 + 25 * noise.Uniform())) * bite * 0.5;
    // The release starts at 0.22 s and takes 0.1 s, ending exactly at kLength.
    const double level = Swell(t, 0.012) * (1 - Swell(t - 0.22, 0.1));
    return (metal * 2.2 + low) * level;
  });
  RemoveDc(out);
  FadeEdges(out, 0.001, 0.005);
  return out;
}

}  // namespace qlm::sfx
