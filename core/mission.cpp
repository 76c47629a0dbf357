/*
 * Decides when a flight is over and closes it. CheckMissionEnd tests the limits of missions 1 and
 * 3 and calls EndMission, which enters the result and changes the screen. The tables are saved
 * only when the result entered one.
 */
#include "core/mission.h"

#include "core/hiscores.h"

namespace qlm {

void ClearScore(World& world) {
  world.Score = 0;
  world.Kills = 0;
}

// Across the wrap, a start of 2147483640 and a NowTicks of -2147483640 give 16.
int32_t MissionElapsedMs(const World& world) {
  // As an unsigned 32-bit difference: a plain signed one could overflow.
  return static_cast<int32_t>(static_cast<uint32_t>(world.NowTicks) -
                              static_cast<uint32_t>(world.MissionStartTicks));
}

void CheckMissionEnd(World& world, Services& services) {
  const bool over = (world.MissionMode == 1 && MissionElapsedMs(world) >= kMission1Ms) ||
                    (world.MissionMode == 3 && world.Kills >= kMission3Kills);
  if (over && EndMission(world, services, true)) SaveHiscores(world, services.platform);
}

bool EndMission(World& world, Services& services, bool completed) {
  if (world.GameState != kInFlight) return false;
  world.MissionCompleted = 0;
  bool entered = false;
  if (completed) {
    const int32_t value = world.MissionMode >= 3 ? MissionElapsedMs(world) : world.Score;
    entered = EnterHiscore(world, value, world.PlayerName.view());
    world.MissionCompleted = 1;
  }
  SetScreen(world, services, kResults);
  return entered;
}

}  // namespace qlm
