// Where arena points show: on the screen as seen from the ship, and on the radar; and the
// random arena coordinate new things are placed at.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "core/random.h"
#include "core/world.h"

namespace qlm {

// The screen point of arena point (x, y) seen from `view`, which is drawn at the centre
// (320, 240). In 64 bits, so that no view point can overflow it.
inline TPoint ScreenPoint(int64_t x, int64_t y, TPoint view) {
  return {static_cast<int32_t>(x - view.x + 320), static_cast<int32_t>(y - view.y + 240)};
}

// The radar pixel of arena point (x, y): the arena fills 429..629 by 269..469.
inline TPoint RadarPoint(int32_t x, int32_t y) { return {x / 50 + 429, y / 50 + 269}; }

// 500..9499: well inside the arena.
inline int32_t RandomArenaCoordinate(World& world) { return Random(world, 9000) + 500; }

}  // namespace qlm
