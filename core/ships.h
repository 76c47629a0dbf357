// The six ship types and every rule that reads their ratings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/world.h"

namespace qlm {

// Name, then the speed, fire and shield ratings.
constexpr TShip ShipType(std::string_view name, int32_t speed, int32_t fire, int32_t shield) {
  return {name, speed, fire, shield};
}

inline constexpr std::array<TShip, kShipTypes> Ships = {
    ShipType("Tavrin", 60, 60, 60),      ShipType("Oskelo", 70, 30, 80),
    ShipType("Brindle Vex", 90, 50, 40), ShipType("Quorrin", 70, 50, 60),
    ShipType("Halden Pair", 30, 60, 90), ShipType("Fizzcake", 50, 80, 50),
};

// Ships[ShipIndex]; an index outside the table reads type 0.
const TShip& CurrentShip(const World& world);
// The row of the ship's pictures: ShipIndex, or 0 when it lies outside the table.
int CurrentShipRow(const World& world);

int32_t TopSpeed(const TShip& ship);
int32_t Acceleration(const TShip& ship);
int32_t Braking(const TShip& ship);
uint8_t FireIntervalOf(const TShip& ship);

}  // namespace qlm
