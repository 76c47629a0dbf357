#include "core/ships.h"

namespace qlm {

void FillShips(World& world) {
  struct Row {
    const char* name;
    int32_t speed, fire, shield;
  };
  static constexpr Row kRows[kShipTypes] = {
      {"Tavrin", 60, 60, 60},  {"Oskelo", 70, 30, 80},      {"Brindle Vex", 90, 50, 40},
      {"Quorrin", 70, 50, 60}, {"Halden Pair", 30, 60, 90}, {"Fizzcake", 50, 80, 50},
  };
  for (int i = 0; i < kShipTypes; ++i) {
    TShip& ship = world.Ships[i];
    ship.Name.Assign(kRows[i].name);
    ship.SpeedRating = kRows[i].speed;
    ship.FireRating = kRows[i].fire;
    ship.ShieldRating = kRows[i].shield;
  }
}

int CurrentShipRow(const World& world) {
  // ShipIndex is a signed byte anyone may set; never read outside the six rows.
  return world.ShipIndex >= 0 && world.ShipIndex < kShipTypes ? world.ShipIndex : 0;
}

const TShip& CurrentShip(const World& world) { return world.Ships[CurrentShipRow(world)]; }

int32_t TopSpeed(const TShip& ship) { return 4 * ship.SpeedRating; }
int32_t Acceleration(const TShip& ship) { return ship.SpeedRating / 25; }
int32_t Braking(const TShip& ship) { return ship.SpeedRating / 15; }

uint8_t FireIntervalOf(const TShip& ship) {
  // A logical shift of the 32-bit value, kept as a byte.
  return static_cast<uint8_t>(static_cast<uint32_t>(100 - ship.FireRating) >> 2);
}

}  // namespace qlm
