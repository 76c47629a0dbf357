// The background music: a loop of a little over a minute, stereo, that repeats seamlessly.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

constexpr int kMusicRate = 44100;

Stereo Music();

}  // namespace qlm::sfx
