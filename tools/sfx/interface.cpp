/*
 * Renders two very short sounds from decaying sines, the click with a burst of filtered noise on
 * top. The noise seed is fixed, so the click is the same each time.
 */
#include "tools/sfx/interface.h"

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/oscillator.h"

namespace qlm::sfx {

Mono Select() {
  constexpr double kLength = 0.05;
  Oscillator tone(Shape::kSine), air(Shape::kSine);
  Mono out = Render(kLength, [&](double t) {
    // The pitch glides up, from 1000 Hz at the start to about 1316 Hz after 6 ms and on towards
    // 1500 Hz.
    const double hz = 1500 - 500 * Decay(t, 0.006);
    const double s = tone.Next(hz) + 0.2 * air.Next(hz * 2);
    return s * Swell(t, 0.003) * Decay(t, 0.014);
  });
  FadeEdges(out, 0.0, 0.008);
  return out;
}

Mono Click() {
  constexpr double kLength = 0.03;
  Noise noise(17);
  Biquad snap(Response::kHighpass, 3500, 0.8);
  Oscillator tick(Shape::kSine), knock(Shape::kSine);
  Mono out = Render(kLength, [&](double t) {
    // The noise dies first, leaving the two slower sines as the body of the click.
    const double edge = snap.Process(noise.White()) * Decay(t, 0.0018);
    return edge + 0.6 * tick.Next(2100) * Decay(t, 0.005) + 0.4 * knock.Next(640) * Decay(t, 0.007);
  });
  FadeEdges(out, 0.0002, 0.006);
  return out;
}

}  // namespace qlm::sfx
