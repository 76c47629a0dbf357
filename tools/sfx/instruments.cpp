/*
 * Renders single notes by running oscillators or noise sample by sample through a filter and an
 * amplitude shape. Every call builds its own oscillators, filters and noise, so notes share no
 * state and the same arguments describe the same note. Notes with a held time end with their
 * envelope's release; the struck ones decay exponentially, which never reaches zero, and so finish
 * with FadeEdges.
 */
#include "tools/sfx/instruments.h"

#include <cmath>
#include <numbers>

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/oscillator.h"

namespace qlm::sfx {

namespace {


// A ratio to multiply a frequency by; 1200 cents double it and 9 cents give about 1.0052.
double Cents(double cents) { return std::exp2(cents / 1200.0); }

}  // namespace

Mono Bell(double note, double seconds) {
  // Two-operator FM: a modulator at 3.5 times the pitch gives the struck, slightly
  // inharmonic shimmer; its depth dies faster than the tone itself.
  const double hz = NoteHz(note);
  Mono out = Render(seconds, [&](double t) {
    // The depth falls from 1.8 to about 0.66 after 0.15 s, whatever the length of the note.
    const double index = 1.8 * Decay(t, 0.15);
    const double modulator = std::sin(kTwoPi * hz * 3.5 * t);
    const double carrier = std::sin(kTwoPi * hz * t + index * modulator);
    return carrier * Swell(t, 0.004) * Decay(t, seconds * 0.3);
  });
  // About 3.6% of the level is left at the end whatever the length, since the decay scales with
  // it; cutting there would click.
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Mono Pad(double note, double held, double detune_cents) {
  const Adsr env{0.35, 0.4, 0.8, 0.7};
  const double hz = NoteHz(note);
  Oscillator a(Shape::kSaw), b(Shape::kSaw, kEffectRate, 0.37);
  Biquad warm(Response::kLowpass, 1500, 0.7);
  // The length includes the release, so the last samples already approach zero and no edge fade is
  // needed.
  return Render(env.Length(held), [&](double t) {
    const double raw = a.Next(hz * Cents(detune_cents)) + b.Next(hz * Cents(-detune_cents));
    return warm.Process(raw) * 0.5 * env.At(t, held);
  });
}

Mono Pluck(double note, double brightness) {
  constexpr double kLength = 0.22;
  const double hz = NoteHz(note);
  Oscillator pulse(Shape::kSquare);
  Biquad tone(Response::kLowpass, 3000, 1.5);
  Mono out = Render(kLength, [&](double t) {
    // Retuned every sample so the note opens bright and closes quickly: brightness 0.5 starts at
    // 2750 Hz and sinks towards 500 Hz.
    tone.Tune(Response::kLowpass, 500 + brightness * 4500 * Decay(t, 0.04), 1.5);
    return tone.Process(pulse.Next(hz, 0.25)) * Swell(t, 0.002) * Decay(t, 0.06);
  });
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Mono Bass(double note, double held) {
  const Adsr env{0.004, 0.1, 0.75, 0.04};
  const double hz = NoteHz(note);
  Oscillator saw(Shape::kSaw), sub(Shape::kSine);
  Biquad tone(Response::kLowpass, 800, 1.3);
  return Render(env.Length(held), [&](double t) {
    tone.Tune(Response::kLowpass, 220 + 1400 * Decay(t, 0.06), 1.3);
    // The sine joins after the filter, so the sweep from 1620 down towards 220 Hz shapes the saw
    // and leaves the low end steady.
    const double raw = tone.Process(saw.Next(hz)) + 0.6 * sub.Next(hz);
    return raw * env.At(t, held);
  });
}

Mono Lead(double note, double held, double brightness) {
  const Adsr env{0.015, 0.2, 0.7, 0.12};
  const double hz = NoteHz(note);
  Oscillator saw(Shape::kSaw), square(Shape::kSquare), vibrato(Shape::kSine);
  Biquad tone(Response::kLowpass, 3000, 1.0);
  tone.Tune(Response::kLowpass, 900 + 2800 * brightness, 1.0);
  return Render(env.Length(held), [&](double t) {
    // The vibrato comes in late, as a player would let a long note bloom.
    const double wobble = 1.0 + 0.004 * Swell(t - 0.15, 0.3) * vibrato.Next(5.5);
    // The square runs an octave below the saw, and both take the same wobble so that they stay
    // locked together.
    const double raw = 0.6 * saw.Next(hz * wobble) + 0.4 * square.Next(hz * wobble * 0.5, 0.4);
    return tone.Process(raw) * env.At(t, held);
  });
}

Mono Kick() {
  constexpr double kLength = 0.4;
  Oscillator body(Shape::kSine);
  Mono out = Render(kLength, [&](double t) {
    // The pitch drops from 164 Hz towards 44 Hz within a few hundredths of a second, which makes
    // the beater's thump.
    const double hz = 44 + 120 * Decay(t, 0.03);
    return body.Next(hz) * Decay(t, 0.22) * Swell(t, 0.001);
  });
  // The slow decay still leaves about 16% at 0.4 s, hence a longer fade than the other drums have.
  FadeEdges(out, 0.0, 0.05);
  return out;
}

Mono Snare(uint64_t seed) {
  constexpr double kLength = 0.25;
  Noise noise(seed);
  Biquad rattle(Response::kBandpass, 2200, 0.7);
  Oscillator skin(Shape::kSine);
  Mono out = Render(kLength, [&](double t) {
    const double wires = rattle.Process(noise.White()) * 1.4 * Decay(t, 0.07);
    return wires + 0.5 * skin.Next(185 + 40 * Decay(t, 0.01)) * Decay(t, 0.04);
  });
  FadeEdges(out, 0.0005, 0.04);
  return out;
}

Mono Hat(uint64_t seed, double seconds) {
  Noise noise(seed);
  Biquad fizz(Response::kHighpass, 7500, 0.9);
  Mono out = Render(
      seconds, [&](double t) { return fizz.Process(noise.White()) * Decay(t, seconds * 0.3); });
  FadeEdges(out, 0.0005, seconds * 0.2);
  return out;
}

Mono Crash(uint64_t seed) {
  constexpr double kLength = 2.0;
  Noise noise(seed);
  Biquad air(Response::kHighpass, 4200, 0.7);
  Biquad body(Response::kBandpass, 5200, 1.2);
  Mono out = Render(kLength, [&](double t) {
    const double n = noise.White();
    // Both filters hear the same noise sample, so their outputs are two colourings of one sound.
    return (air.Process(n) + 0.6 * body.Process(n)) * Decay(t, 0.55) * Swell(t, 0.002);
  });
  FadeEdges(out, 0.0, 0.3);
  return out;
}

}  // namespace qlm::sfx
