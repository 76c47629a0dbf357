// The rules that end a mission, and the end itself, the single way a flight ends.
#pragma once

#include <cstdint>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

inline constexpr int32_t kMission1Ms = 180000;
inline constexpr int32_t kMission3Kills = 30;

// A new mission starts with no score and no kills.
void ClearScore(World& world);
// Milliseconds since the launch, right across a wrap of the tick count.
int32_t MissionElapsedMs(const World& world);
// Step 2 of the in-flight frame: mission 1's time is up, or mission 3 has its kills.
void CheckMissionEnd(World& world, Services& services);
// A completed mission's result goes into its table, then the results screen follows
// (leaving flight makes the explosion and stops the engine hum). Nothing happens when no
// flight runs: a mission ends once. True when the result entered its table: the step that
// ended the mission then saves the tables (SaveHiscores).
bool EndMission(World& world, Services& services, bool completed);

}  // namespace qlm
