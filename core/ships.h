// The six ship types and every rule that reads their ratings.
#pragma once

#include <cstdint>

#include "core/world.h"

namespace qlm {

void FillShips(World& world);

// Ships[ShipIndex]; an index outside the table reads type 0.
const TShip& CurrentShip(const World& world);
// The row of the ship's pictures: ShipIndex, or 0 when it lies outside the table.
int CurrentShipRow(const World& world);

int32_t TopSpeed(const TShip& ship);
int32_t Acceleration(const TShip& ship);
int32_t Braking(const TShip& ship);
uint8_t FireIntervalOf(const TShip& ship);

}  // namespace qlm
