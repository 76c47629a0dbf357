#include "frontend/launch.h"

#include "combat/aliens.h"
#include "combat/hits.h"
#include "combat/shots.h"
#include "combat/teleporters.h"
#include "core/flight.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/ships.h"
#include "frontend/in_game_menu.h"
#include "platform/platform.h"
#include "scenery/starfield.h"

namespace qlm {

void StartMission(World& world, Services& services) {
  CloseIconStrip(world);
  world.HoverItem = 0;  // taken anew from the mouse when the mission choice shows
  ResetInvulnerability(world);
  ResetShots(world);
  ResetHits(world);
  ResetTeleport(world);
  ClearScore(world);
  Randomize(world, services.platform);
  ResetShip(world);
  PopulateArena(world, services.platform);
}

void LaunchMission(World& world, Services& services) {
  const TShip& ship = CurrentShip(world);
  world.Shield = static_cast<int8_t>(ship.ShieldRating);
  world.FireInterval = FireIntervalOf(ship);
  world.MissionStartTicks = static_cast<int32_t>(services.platform.Ticks());
  // A surrender before the first flight frame then reads a played time of 0, not the
  // clock of the last mission.
  world.NowTicks = world.MissionStartTicks;
  SetScreen(world, services, kInFlight);
}

}  // namespace qlm
