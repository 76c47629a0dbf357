// The laser shots after they are fired: flight, glow trail, end, drawing.
#pragma once

#include "core/world.h"

namespace qlm {

class Display;

void EndShot(World& world, int slot);
void MoveShots(World& world);
void DrawShotTrails(const World& world, Display& display);
void DrawShotHeads(const World& world, Display& display);

}  // namespace qlm
