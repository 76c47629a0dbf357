#include "core/mission.h"

#include "core/hiscores.h"
#include "core/random.h"
#include "sound/sound.h"

namespace qlm {

int32_t MissionElapsedMs(const World& world) {
  // As an unsigned 32-bit difference: a plain signed one could overflow.
  return static_cast<int32_t>(static_cast<uint32_t>(world.NowTicks) -
                              static_cast<uint32_t>(world.MissionStartTicks));
}

void CheckMissionEnd(World& world, Services& services) {
  if (world.MissionMode == 1 && MissionElapsedMs(world) >= kMission1Ms)
    EndMission(world, services, true);
  if (world.MissionMode == 3 && world.Kills >= kMission3Kills) EndMission(world, services, true);
}

void EndMission(World& world, Services& services, bool completed) {
  if (world.GameState != kInFlight) return;  // a mission ends once
  if (world.SfxOn) {
    services.sound.PlayWave(kFirstExplosionWave + Random(world, kExplosionWaves));
    services.sound.EngineStream().Stop();
  }
  world.MissionCompleted = 0;
  if (completed) {
    const int32_t value = world.MissionMode >= 3 ? MissionElapsedMs(world) : world.Score;
    InsertHiscore(world, services.platform, value, world.PlayerName.view());
    world.MissionCompleted = 1;
  }
  world.GameState = kResults;
}

}  // namespace qlm
