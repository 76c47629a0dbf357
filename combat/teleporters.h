// The four teleporter stations, their lightning and the teleport sequence. The sequence
// writes the ship's position (ShipX, ShipY) and BeamCounter, which the flight reads.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Canvas;
class Display;

void PlaceBeamers(World& world);
// Step 16, first: the bolts of every station in reach, shaken anew (a later one's over an
// earlier one's).
void UpdateBeamers(World& world);
// Step 16, second: the stations on screen.
void DrawBeamers(const World& world, Display& display);
// In the frame's canvas pass, on even frames: the bolts, while a station is in reach.
void DrawLightning(const World& world, Canvas& canvas);
// Step 22, first: the flash over the ship while a teleport runs.
void DrawTeleportFlash(const World& world, Display& display);
// Step 22, second: a running teleport's step and pull, and the start of one at a station.
void UpdateTeleport(World& world, Services& services);
// A new mission: no teleport running, no station in reach.
void ResetTeleport(World& world);

}  // namespace qlm
