// Four distinct explosions, from a small alien popping to a big one breaking up.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

Mono Explosion(int which);  // 1 to 4

}  // namespace qlm::sfx
