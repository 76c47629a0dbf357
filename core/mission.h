// The rules that end a mission, and the end itself, the single way a flight ends.
#pragma once

#include <cstdint>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

inline constexpr int32_t kMission1Ms = 180000;
inline constexpr int32_t kMission3Kills = 30;

// Milliseconds since the launch, right across a wrap of the tick count.
int32_t MissionElapsedMs(const World& world);
// Step 2 of the in-flight frame: mission 1's time is up, or mission 3 has its kills.
void CheckMissionEnd(World& world, Services& services);
void EndMission(World& world, Services& services, bool completed);

}  // namespace qlm
