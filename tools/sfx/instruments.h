// The voices that the jingle, the spare effects and the music play notes on. Each call
// renders one note, mono, from its start to the end of its release.
#pragma once

#include <cstdint>

#include "tools/sfx/signal.h"

namespace qlm::sfx {

// Notes are MIDI numbers (69 = A 440 Hz); `held` is seconds until the note is released.
Mono Bell(double note, double seconds);
Mono Pad(double note, double held, double detune_cents);
Mono Pluck(double note, double brightness);
Mono Bass(double note, double held);
Mono Lead(double note, double held, double brightness);
Mono Kick();
Mono Snare(uint64_t seed);
Mono Hat(uint64_t seed, double seconds);
Mono Crash(uint64_t seed);

}  // namespace qlm::sfx
