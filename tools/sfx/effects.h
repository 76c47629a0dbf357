// The game's short effects: shots, hits, scraping and teleporting.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

Mono Laser();    // twin zap of one salvo, both gun ports
Mono Beam();     // rising teleport shimmer
Mono Treffer();  // a shot destroying an alien
Mono Grind();    // hull scraping along an alien

}  // namespace qlm::sfx
