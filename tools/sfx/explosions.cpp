#include "tools/sfx/explosions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/oscillator.h"
#include "tools/sfx/space.h"

namespace qlm::sfx {

namespace {

struct Blast {
  double length;     // seconds, to silence
  double boom_hz;    // pitch the low thud falls to
  double boom_tau;   // how long the thud rings
  double roar_tau;   // how long the noise body lasts
  double bright_hz;  // the noise's cutoff at the flash
  double dull_hz;    // ... and at the end
  double debris;     // crackles per second at the start
  double echo_at;    // a second blast after this many seconds, 0 for none
  uint64_t seed;
};

constexpr std::array<Blast, 4> kBlasts = {{
    {0.70, 70, 0.07, 0.12, 7000, 500, 220, 0.0, 101},
    {0.95, 52, 0.12, 0.20, 5000, 300, 120, 0.0, 202},
    {1.20, 58, 0.10, 0.16, 6000, 350, 160, 0.17, 303},
    {1.45, 40, 0.22, 0.35, 3800, 200, 300, 0.0, 404},
}};

// The flash and thud of one detonation, without the trailing debris.
Mono Detonation(const Blast& blast, Noise& noise) {
  Oscillator thud(Shape::kSine);
  Biquad body(Response::kLowpass, blast.bright_hz, 0.9);
  OnePole rumble(140);
  return Render(blast.length, [&](double t) {
    const double k = t / blast.length;
    body.Tune(Response::kLowpass, blast.bright_hz * std::pow(blast.dull_hz / blast.bright_hz, k),
              0.9);
    const double white = noise.White();
    const double roar = body.Process(white) * Decay(t, blast.roar_tau);
    const double deep = rumble.Lowpass(white) * 4.0 * Decay(t, blast.roar_tau * 2.0);
    const double boom =
        thud.Next(blast.boom_hz * (1 + 2.5 * Decay(t, 0.04))) * Decay(t, blast.boom_tau);
    return (roar + deep + boom) * Swell(t, 0.003);
  });
}

// Sparse bright clicks of flying fragments, thinning out as they scatter.
Mono Debris(const Blast& blast, Noise& noise) {
  Biquad snap(Response::kBandpass, 3000, 1.5);
  double spark = 0.0;
  return Render(blast.length, [&](double t) {
    const double rate = blast.debris * Decay(t, blast.length * 0.3);
    if (noise.Uniform() < rate / kEffectRate) spark = 0.5 + 0.5 * noise.Uniform();
    spark *= 0.992;
    return snap.Process(noise.White() * spark);
  });
}

}  // namespace

Mono Explosion(int which) {
  const Blast& blast = kBlasts[std::clamp(which, 1, 4) - 1];
  Noise noise(blast.seed);
  Mono dry = Detonation(blast, noise);
  MixInto(dry, Debris(blast, noise), 0, 0.7);
  if (blast.echo_at > 0.0) {
    Blast second = blast;
    second.length -= blast.echo_at;
    MixInto(dry, Detonation(second, noise), Samples(blast.echo_at), 0.8);
  }
  Mono out = dry;
  MixInto(out, Reverb(dry, Room{0.6, 0.5, 0.0}), 0, 0.6);
  out.resize(Samples(blast.length));
  RemoveDc(out);
  // A smooth end: the last third fades out whatever is still rumbling.
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kEffectRate;
    out[i] *= 1 - Swell(t - blast.length * 0.6, blast.length * 0.4);
  }
  FadeEdges(out, 0.0005, 0.01);
  return out;
}

}  // namespace qlm::sfx
