// The four teleporter stations, their lightning and the teleport sequence. The sequence
// writes the ship's position (ShipX, ShipY) and BeamCounter, which the flight reads.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Canvas;
class Display;

void PlaceBeamers(World& world);
void UpdateBeamers(World& world, Display& display);
void DrawLightning(const World& world, Canvas& canvas);
void UpdateTeleport(World& world, Services& services);

}  // namespace qlm
