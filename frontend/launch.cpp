#include "frontend/launch.h"

#include "combat/aliens.h"
#include "core/ships.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace qlm {

void PrepareNewMission(World& world, Services& services) {
  ResetMission(world, services.platform);
  PopulateArena(world, services.platform);
  world.GameState = kMissionChoice;
}

void LaunchMission(World& world, Services& services) {
  const TShip& ship = CurrentShip(world);
  world.Shield = static_cast<int8_t>(ship.ShieldRating);
  world.FireInterval = FireIntervalOf(ship);
  world.GameState = kInFlight;
  world.MissionStartTicks = static_cast<int32_t>(services.platform.Ticks());
  // A surrender before the first flight frame then reads a played time of 0, not the
  // clock of the last mission.
  world.NowTicks = world.MissionStartTicks;
  if (world.SfxOn) services.sound.EngineStream().Start();
}

}  // namespace qlm
