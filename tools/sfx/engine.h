// The engine hum: a seamless loop that the game replays faster as the ship speeds up.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

constexpr int kEngineRate = 22050;

Mono EngineHum();

}  // namespace qlm::sfx
