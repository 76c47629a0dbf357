#include "core/ships.h"

namespace qlm {

int CurrentShipRow(const World& world) {
  // ShipIndex is a signed byte anyone may set; never read outside the six rows.
  return world.ShipIndex >= 0 && world.ShipIndex < kShipTypes ? world.ShipIndex : 0;
}

const TShip& CurrentShip(const World& world) { return Ships[CurrentShipRow(world)]; }

int32_t TopSpeed(const TShip& ship) { return 4 * ship.SpeedRating; }
int32_t Acceleration(const TShip& ship) { return ship.SpeedRating / 25; }
int32_t Braking(const TShip& ship) { return ship.SpeedRating / 15; }

uint8_t FireIntervalOf(const TShip& ship) {
  // A logical shift of the 32-bit value, kept as a byte.
  return static_cast<uint8_t>(static_cast<uint32_t>(100 - ship.FireRating) >> 2);
}

}  // namespace qlm
