// A ship as a launch leaves it, for the tests and benchmarks of the flight and what it calls.
#pragma once

#include "core/ships.h"
#include "core/world.h"

namespace qlm::testing {

// Puts the world into flight with a launched type-0 ship: at rest in the middle of the arena,
// heading 1.0, laser level 1, its full shield and its fire interval. The ships must be filled.
inline void LaunchShip(World& w) {
  w.GameState = kInFlight;
  w.ShipIndex = 0;
  w.ShipX = w.ShipY = 5000;
  w.ShipPoint = {5000, 5000};
  w.ShipSpeed = 0;
  w.TurnRate = 0;
  w.ShipHeading = 1.0;
  w.LaserLevel = 1;
  const TShip& ship = CurrentShip(w);
  w.Shield = static_cast<int8_t>(ship.ShieldRating);
  w.FireInterval = FireIntervalOf(ship);
}

}  // namespace qlm::testing
