// The six ship types and every rule that reads their ratings.
#pragma once

#include <cstdint>

#include "core/world.h"

namespace qlm {

void FillShips(World& world);

const TShip& CurrentShip(const World& world);  // Ships[ShipIndex]
int32_t TopSpeed(const TShip& ship);
int32_t Acceleration(const TShip& ship);
int32_t Braking(const TShip& ship);
uint8_t FireIntervalOf(const TShip& ship);

}  // namespace qlm
