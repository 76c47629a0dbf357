// The two screens after a mission: the results (GameState 5) and the high-score tables
// (4). They change only the drift of the background.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

void DrawResults(World& world, Services& services);
void DrawRanking(World& world, Services& services);

}  // namespace qlm
