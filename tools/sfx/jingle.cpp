#include "tools/sfx/jingle.h"

#include <array>
#include <cmath>

#include "tools/sfx/envelope.h"
#include "tools/sfx/filter.h"
#include "tools/sfx/instruments.h"
#include "tools/sfx/noise.h"
#include "tools/sfx/space.h"

namespace qlm::sfx {

namespace {

constexpr double kLength = 3.6;

struct Strike {
  double at;    // seconds
  double note;  // MIDI
  double ring;  // seconds
};

// A rising arpeggio, a turn through the subdominant and a landing on the tonic chord.
constexpr std::array<Strike, 10> kBells = {{{0.00, 72, 1.0},
                                            {0.14, 76, 1.0},
                                            {0.28, 79, 1.0},
                                            {0.42, 84, 1.2},
                                            {0.72, 81, 1.0},
                                            {0.90, 79, 0.9},
                                            {1.08, 77, 0.9},
                                            {1.40, 84, 2.2},
                                            {1.40, 88, 2.2},
                                            {1.55, 91, 2.0}}};

struct StruckChord {
  double at, held;
  std::array<double, 4> notes;
};

constexpr std::array<StruckChord, 2> kChords = {
    {{0.70, 0.65, {53, 57, 60, 65}}, {1.38, 1.6, {48, 55, 60, 64}}}};

Mono Whoosh() {
  Noise noise(23);
  Biquad sweep(Response::kBandpass, 500, 3);
  return Render(0.75, [&](double t) {
    sweep.Tune(Response::kBandpass, 400 * std::pow(12.0, t / 0.75), 3);
    // Swells up to the first chord and gives way to it, instead of stopping dead.
    return sweep.Process(noise.White()) * Swell(t, 0.55) * (1 - Swell(t - 0.6, 0.15)) * 0.8;
  });
}

Mono Timpani(double note) {
  Mono hit = Bass(note, 0.05);
  MixInto(hit, Kick(), 0, 0.8);
  return hit;
}

}  // namespace

Mono Intro() {
  Mono dry = Silence(kLength);
  MixInto(dry, Whoosh(), 0, 0.5);
  for (const Strike& bell : kBells)
    MixInto(dry, Bell(bell.note, bell.ring), Samples(bell.at), 0.45);
  for (const StruckChord& chord : kChords) {
    for (double note : chord.notes) MixInto(dry, Pad(note, chord.held, 9), Samples(chord.at), 0.22);
  }
  MixInto(dry, Timpani(36), Samples(0.0), 0.6);
  MixInto(dry, Timpani(41), Samples(0.70), 0.5);
  MixInto(dry, Timpani(36), Samples(1.38), 0.8);

  Mono out = dry;
  MixInto(out, Reverb(dry, Room{0.85, 0.35, 1.5}), 0, 0.9);
  out.resize(Samples(kLength));
  RemoveDc(out);
  // The card fades with the reverb instead of cutting it off.
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= 1 - Swell(static_cast<double>(i) / kEffectRate - 2.9, 0.7);
  }
  FadeEdges(out, 0.001, 0.01);
  return out;
}

}  // namespace qlm::sfx
