/*
 * Shifts one Random draw of 0 to 8999 by 500.
 */
#include "core/arena.h"

#include "core/random.h"

namespace qlm {

int32_t RandomArenaCoordinate(World& world) {
  constexpr int32_t kMargin = 500;
  return Random(world, kArenaSize - 2 * kMargin) + kMargin;
}

}  // namespace qlm
