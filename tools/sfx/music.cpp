/*
 * Renders the whole music loop in stereo by walking the sections of the score bar by bar. For each
 * bar the drums, bass, arpeggio and pad turn the part and its chord into notes, and the lead is
 * laid over the section as a whole. All of them only add into one shared Bus, so their order does
 * not matter to the mix. Finish must come last, because it renders reverb and echo from everything
 * sent before it; only then are the offset and the peak corrected.
 */
#include "tools/sfx/music.h"

#include <cmath>
#include <numbers>

#include "tools/sfx/instruments.h"
#include "tools/sfx/score.h"
#include "tools/sfx/space.h"

namespace qlm::sfx {

namespace {

// 126 beats a minute makes a sixteenth exactly 5250 samples, so every note starts on a
// whole sample and 32 bars (just under 61 s) fill the loop without a remainder.
constexpr size_t kStep = 5250;
constexpr size_t kBar = 16 * kStep;
// Eight bars are 672000 samples, about 15.2 s; Music relies on every section having this length.
constexpr size_t kSectionLength = 8 * kBar;
constexpr double kStepSeconds = static_cast<double>(kStep) / kMusicRate;

// Everything is placed into the loop with wrap-round, so the tails of the last bar's notes,
// echoes and reverb ring on over the first bar, as they do when the loop repeats.
class Bus {
 public:
  // All four buffers have the loop's length, so a tail wraps at the same point in each.
  explicit Bus(size_t length)
      : dry_{Mono(length, 0.0), Mono(length, 0.0)}, room_(length, 0.0), echo_(length, 0.0) {}

  // `pan` from -1 (left) to 1 (right), at constant power.
  void Place(const Mono& note, size_t at, double gain, double pan, double room = 0.0,
             double echo = 0.0) {
    // The pan maps to an angle from 0 to a quarter turn. In the centre cosine and sine are both
    // 0.707, and the root of two brings each side back to the plain gain; hard left gives 1.414
    // and 0.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    MixLooped(dry_.left, note, at, gain * std::cos(angle) * std::numbers::sqrt2);
    MixLooped(dry_.right, note, at, gain * std::sin(angle) * std::numbers::sqrt2);
    // The sends are mono and taken before the pan, so reverb and echo do not follow a note's
    // position.
    if (room > 0.0) MixLooped(room_, note, at, gain * room);
    if (echo > 0.0) MixLooped(echo_, note, at, gain * echo);
  }

  // To be called once, after the last Place: it mixes the effects into the dry sound and then
  // moves that out of the bus.
  Stereo Finish() {
    const Room hall{0.82, 0.45, 2.5};
    // One room buffer feeds both sides; the differing last argument, 0 here and 23 for the right,
    // sets the two tails apart.
    MixLooped(dry_.left, Reverb(room_, hall, 0), 0, 1.0);
    MixLooped(dry_.right, Reverb(room_, hall, 23), 0, 1.0);
    // Ping-pong: the left repeats after three sixteenths, the right after four.
    MixLooped(dry_.left, Echo(echo_, 3 * kStepSeconds, 0.35, 3.0), 0, 0.5);
    MixLooped(dry_.right, Echo(echo_, 4 * kStepSeconds, 0.35, 3.0), 0, 0.5);
    return std::move(dry_);
  }

 private:
  Stereo dry_;
  Mono room_, echo_;
};

// A minor chord on 60 gives 60, 63, 67 and 72. PlayPad recognises the last tone as the root plus
// 12.
std::array<int, 4> ChordTones(const Chord& chord) {
  const int third = chord.minor ? 3 : 4;
  return {chord.root, chord.root + third, chord.root + 7, chord.root + 12};
}

// Folds the root into the octave from 36 to 47, so the bass stays low whatever register the chord
// is written in: root 57 becomes 45.
int BassNote(const Chord& chord) { return 36 + chord.root % 12; }

// The sounds the drums play, made once and placed many times.
struct Kit {
  Mono kick = Kick();
  Mono snare = Snare(41);
  Mono closed = Hat(43, 0.08);
  Mono open = Hat(47, 0.3);
  Mono crash = Crash(53);
};

struct Beat {
  std::array<bool, 16> kick{}, snare{}, hat{}, open{};
};

// Steps count the sixteenths of a bar from 0 to 15, so {4, 12} marks the second and fourth beats.
constexpr std::array<bool, 16> Steps(std::initializer_list<int> on) {
  std::array<bool, 16> steps{};
  for (int s : on) steps[s] = true;
  return steps;
}

Beat BeatFor(Part part, int bar) {
  switch (part) {
    case Part::kLaunch:
      // The drums build in: kicks first, then the full beat for the last two bars.
      return {bar < 4 ? Steps({0, 8}) : Steps({0, 4, 8, 12}), bar < 6 ? Steps({}) : Steps({4, 12}),
              Steps({2, 6, 10, 14}), Steps({})};
    case Part::kPatrol:
      // The closed hat leaves out step 14, where the open one sounds.
      return {Steps({0, 4, 8, 12}), Steps({4, 12}),
              Steps({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}), Steps({14})};
    case Part::kNebula:
      return {Steps({0, 10}), Steps({8}), Steps({0, 2, 4, 6, 8, 10, 12, 14}), Steps({})};
    case Part::kAssault:
      // In the section's last bar the kick stops after step 4 and leaves the snare roll from step
      // 8 on its own.
      return {bar == 7 ? Steps({0, 4}) : Steps({0, 4, 8, 12, 14}),
              bar == 7 ? Steps({4, 8, 9, 10, 11, 12, 13, 14, 15}) : Steps({4, 12}),
              Steps({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}), Steps({14})};
  }
  return {};
}

void PlayDrums(Bus& bus, const Kit& kit, Part part, int bar, size_t start) {
  const Beat beat = BeatFor(part, bar);
  for (size_t step = 0; step < 16; ++step) {
    const size_t at = start + step * kStep;
    const double accent = step % 4 == 0 ? 1.0 : 0.75;
    // In the fill each snare hit is louder than the one before.
    const double rising = part == Part::kAssault && bar == 7 ? 0.5 + 0.06 * step : 1.0;
    if (beat.kick[step]) bus.Place(kit.kick, at, 0.9, 0.0);
    // Through the fill the gain climbs from about 0.33 at step 4 to 0.63 at step 15; elsewhere it
    // stays at 0.45.
    if (beat.snare[step]) bus.Place(kit.snare, at, 0.45 * rising, 0.05, 0.25);
    if (beat.hat[step]) bus.Place(kit.closed, at, 0.14 * accent, 0.3, 0.05);
    if (beat.open[step]) bus.Place(kit.open, at, 0.12, 0.3, 0.1);
  }
  // One crash marks the start of each section, softer for the launch.
  if (bar == 0) bus.Place(kit.crash, start, part == Part::kLaunch ? 0.12 : 0.2, -0.3, 0.3);
}

void PlayBass(Bus& bus, Part part, const Chord& chord, size_t start) {
  const int root = BassNote(chord);
  // Lengths are in sixteenths and exclude the 0.04 s release of Bass. A gap of half a step is
  // about 0.06 s, enough for one note to end before the next.
  auto note = [&](int step, double length, int pitch, double gain) {
    bus.Place(Bass(pitch, length * kStepSeconds), start + step * kStep, gain, 0.0);
  };
  switch (part) {
    case Part::kLaunch:
      note(0, 7.5, root, 0.5);
      note(8, 7.5, root, 0.5);
      break;
    case Part::kPatrol:
      for (int step = 0; step < 16; step += 2)
        note(step, 1.5, step % 4 == 0 ? root : root + 12, 0.45);
      break;
    case Part::kNebula:
      note(0, 2.5, root, 0.5);
      note(3, 2.5, root, 0.45);
      note(6, 1.5, root + 12, 0.4);
      note(10, 3.5, root + 7, 0.45);
      note(14, 1.5, root + 12, 0.4);
      break;
    case Part::kAssault:
      // Here the gap is only a fifth of a step, about 0.024 s, so each release runs slightly into
      // the next note and the line stays dense.
      for (int step = 0; step < 16; ++step) note(step, 0.8, step % 4 == 3 ? root + 12 : root, 0.42);
      break;
  }
}

void PlayArpeggio(Bus& bus, Part part, const Chord& chord, int bar, size_t start) {
  const std::array<int, 4> tones = ChordTones(chord);
  constexpr std::array<int, 8> kUp = {0, 1, 2, 3, 0, 1, 2, 3};
  constexpr std::array<int, 8> kRock = {0, 1, 2, 3, 2, 1, 2, 3};
  constexpr std::array<int, 8> kSkip = {0, 2, 1, 3, 0, 2, 1, 3};
  const bool eighths = part == Part::kNebula;
  const std::array<int, 8>& order = part == Part::kPatrol   ? kRock
                                    : part == Part::kNebula ? kSkip
                                                            : kUp;
  // The launch opens the filter bar by bar; the assault is bright throughout.
  const double brightness = part == Part::kLaunch    ? 0.2 + 0.1 * bar
                            : part == Part::kAssault ? 0.9
                                                     : 0.5;
  const double gain = part == Part::kPatrol ? 0.13 : 0.17;
  for (int step = 0; step < 16; step += eighths ? 2 : 1) {
    // The order table picks a chord tone, raised an octave: in the patrol step 4 picks index 2,
    // the fifth, so a root of 60 sounds as 79.
    const int pitch = tones[order[step % 8]] + 12;
    const double pan = step % 2 == 0 ? -0.4 : 0.4;
    bus.Place(Pluck(pitch, brightness), start + step * kStep, gain, pan, 0.1, 0.35);
  }
}

void PlayPad(Bus& bus, Part part, const Chord& chord, size_t start) {
  // About 1.85 s of a 1.9 s bar; with the pad's 0.7 s release each chord overlaps the next by some
  // 0.64 s, hiding the change.
  const double held = 15.5 * kStepSeconds;
  const double gain = part == Part::kNebula ? 0.13 : part == Part::kLaunch ? 0.11 : 0.08;
  for (int pitch : ChordTones(chord)) {
    if (pitch == chord.root + 12 && part != Part::kNebula) continue;  // fuller only when calm
    // The two sides detuned in opposite ways make the pad wide.
    bus.Place(Pad(pitch, held, 8), start, gain, -0.7, 0.35);
    bus.Place(Pad(pitch, held, -11), start, gain, 0.7, 0.35);
  }
}

void PlayLead(Bus& bus, const Section& section, size_t start) {
  for (const Note& note : section.lead) {
    const size_t at = start + note.bar * kBar + note.step * kStep;
    // The note lets go 0.3 of a step early so that repeated pitches are struck anew; lengths in
    // the score must therefore exceed 0.3.
    const double held = (note.length - 0.3) * kStepSeconds;
    switch (section.part) {
      case Part::kPatrol:
        bus.Place(Lead(note.pitch - 12, held, 0.45), at, 0.22, -0.1, 0.2, 0.25);
        break;
      case Part::kNebula:
        bus.Place(Lead(note.pitch - 12, held, 0.15), at, 0.2, 0.1, 0.45, 0.3);
        break;
      case Part::kAssault:
        bus.Place(Lead(note.pitch, held, 0.6), at, 0.17, -0.1, 0.2, 0.25);
        // The assault doubles the melody an octave lower on the other side, without echo, to
        // thicken it.
        bus.Place(Lead(note.pitch - 12, held, 0.4), at, 0.14, 0.1, 0.2, 0.0);
        break;
      case Part::kLaunch:
        break;
    }
  }
}

}  // namespace

Stereo Music() {
  Bus bus(kSections.size() * kSectionLength);
  // Rendered once before the loops, since the drums are the same samples in every bar.
  const Kit kit;
  for (size_t s = 0; s < kSections.size(); ++s) {
    const Section& section = kSections[s];
    const size_t section_start = s * kSectionLength;
    for (int bar = 0; bar < 8; ++bar) {
      const size_t start = section_start + bar * kBar;
      const Chord& chord = section.chords[bar];
      PlayDrums(bus, kit, section.part, bar, start);
      PlayBass(bus, section.part, chord, start);
      PlayArpeggio(bus, section.part, chord, bar, start);
      PlayPad(bus, section.part, chord, start);
    }
    PlayLead(bus, section, section_start);
  }
  Stereo out = bus.Finish();
  // The offset goes first, because removing it shifts the peaks that the next step measures.
  RemoveDc(out.left);
  RemoveDc(out.right);
  NormalisePeak(out, kMusicPeakLevel);
  return out;
}

}  // namespace qlm::sfx
