// Room and echo: a feedback delay and a small Schroeder reverb (parallel combs into
// series all-passes). Both only add their wet signal; the dry stays with the caller.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

// Repeats of `dry` every `seconds`, each `feedback` times the last, returned alone and
// `tail` seconds longer than the input.
Mono Echo(const Mono& dry, double seconds, double feedback, double tail, int rate = kEffectRate);

struct Room {
  double size = 0.8;     // 0 to 1: longer combs and slower decay
  double damping = 0.4;  // 0 to 1: how fast the highs die out
  double tail = 1.0;     // seconds of wet signal after the input ends
};

// A reverb of `dry`; `spread` shifts the delay lengths, so two calls with different
// spreads give the two sides of a stereo room.
Mono Reverb(const Mono& dry, const Room& room, int spread = 0, int rate = kEffectRate);

}  // namespace qlm::sfx
