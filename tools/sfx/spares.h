// Further effects the archive carries beyond those the game names: a pick-up chime, a
// warning, a power-up and a fly-by.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

Mono Chime();
Mono Warning();
Mono PowerUp();
Mono FlyBy();

}  // namespace qlm::sfx
