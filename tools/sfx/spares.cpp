/*
 * Four effects, each built from silence or a first note and returned as a finished mono buffer
 * with faded edges. The tonal ones layer notes at staggered offsets; the others render sample by
 * sample through oscillators and filters captured by reference, which works because Render calls
 * the function in time order.
 */
#include "tools/sfx/spares.h"

#include <array>
#include <cmath>

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/instruments.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/oscillator.h"

namespace qlm::sfx {

Mono Chime() {
  Mono out = Bell(88, 0.5);
  MixInto(out, Bell(95, 0.45), Samples(0.07), 0.8);
  FadeEdges(out, 0.001, 0.05);
  return out;
}

Mono Warning() {
  Oscillator tone(Shape::kSquare);
  Biquad soften(Response::kLowpass, 2500, 0.7);
  Mono out = Render(0.48, [&](double t) {
    // Splits time into four beeps of 0.12 s: t = 0.30 falls in beep 2 at local time 0.06, an even
    // beep, so 880 Hz.
    const int beep = static_cast<int>(t / 0.12);
    const double local = t - beep * 0.12;
    const double hz = beep % 2 == 0 ? 880 : 660;
    const double gate = Swell(local, 0.004) * (1 - Swell(local - 0.09, 0.01));
    return soften.Process(tone.Next(hz)) * gate;
  });
  FadeEdges(out, 0.001, 0.01);
  return out;
}

Mono PowerUp() {
  // An E minor arpeggio climbing two octaves, brighter with every note.
  constexpr std::array<double, 6> kNotes = {64, 67, 71, 76, 79, 83};
  Mono out;
  for (size_t i = 0; i < kNotes.size(); ++i) {
    // Notes start 50 ms apart and overlap, with MixInto growing the buffer; the sixth starts at
    // 0.25 s.
    MixInto(out, Pluck(kNotes[i], 0.5 + 0.1 * i), Samples(0.05 * i));
  }
  FadeEdges(out, 0.001, 0.03);
  return out;
}

Mono FlyBy() {
  constexpr double kLength = 0.65;
  Noise noise(29);
  Biquad sweep(Response::kBandpass, 400, 2);
  Oscillator hum(Shape::kSaw);
  Biquad dull(Response::kLowpass, 600, 0.7);
  Mono out = Render(kLength, [&](double t) {
    const double k = t / kLength;
    // Pitch and brightness peak as the craft passes, like a Doppler swing.
    const double pass = std::exp(-std::pow((k - 0.45) / 0.18, 2));
    // The centre reaches 2800 Hz at k = 0.45, about 0.29 s in, and falls back towards 300 Hz on
    // either side.
    sweep.Tune(Response::kBandpass, 300 + 2500 * pass, 2);
    const double air = sweep.Process(noise.White());
    const double engine = dull.Process(hum.Next(90 + 60 * (1 - k)));
    return (air * 1.5 + engine * 0.4) * pass;
  });
  FadeEdges(out, 0.002, 0.02);
  return out;
}

}  // namespace qlm::sfx
