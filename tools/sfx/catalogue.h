// The sound archive's waves in archive order: the game plays seven by name and the
// explosions by position 11 to 14, so the order here is part of the game's data.
#pragma once

#include <span>
#include <string_view>

#include "tools/sfx/signal.h"

namespace qlm::sfx {

struct ArchiveWave {
  std::string_view name;
  int copies;  // most copies sounding at once
  Mono (*make)();
};

std::span<const ArchiveWave> ArchiveWaves();

}  // namespace qlm::sfx
