// The three high-score tables and their file "hiscore.dat" (660 bytes: three tables of 11
// entries of 20 bytes). Writes Hiscores.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// At start-up: the file's tables, or the defaults when there is none.
void LoadHiscores(World& world, Platform& platform);
// Enters the value into the table of the current mission when it reaches the ten places,
// and saves the file.
void InsertHiscore(World& world, Platform& platform, int32_t value, std::string_view name);

}  // namespace qlm
