// The program's one random generator. Its state lives in World (RandSeed), so a snapshot of
// the world also fixes every number still to come.
#pragma once

#include <cstdint>

#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// An integer from 0 to n - 1; 0 when n is 0 or less.
int32_t Random(World& world, int32_t n);

// Re-seeds the generator from the platform's clock.
void Randomize(World& world, Platform& platform);

}  // namespace qlm
