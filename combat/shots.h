// The laser shots: the salvo from the gun ports, flight, glow trail, end, drawing. The salvo
// reads the flight's fire tick and heading.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

void EndShot(World& world, int slot);
// A new mission's shots: every slot freed and put at (0, 0) with heading and age 0 (each
// keeps its speed), the next salvo into slots 0 and 1.
void ResetShots(World& world);
// Step 10 of the in-flight frame: two shots from the gun ports while fire is held on a fire
// tick, with the "laser" sound.
void FireSalvo(World& world, Services& services);
// Step 11: every shot in flight moves and its trail is shaken anew.
void MoveShots(World& world);
void DrawShotTrails(const World& world, Display& display);
void DrawShotHeads(const World& world, Display& display);

}  // namespace qlm
