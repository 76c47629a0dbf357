// The intro's jingle under the presentation card.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

Mono Intro();

}  // namespace qlm::sfx
