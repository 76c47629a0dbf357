// The key handlers of every screen: they only set the flight flags.
#pragma once

#include "core/world.h"

namespace qlm {

void FormKeyDown(World& world, int virtual_key);
void FormKeyUp(World& world, int virtual_key);

}  // namespace qlm
