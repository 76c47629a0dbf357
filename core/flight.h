// The flight model: the direction and gun-port tables, the ship's steps through a frame of
// flight, and its start in a new mission.
#pragma once

#include <array>

#include "core/world.h"

namespace qlm {

// Made once, when the program starts: they take the machine's cosine and sine, which the
// compiler's own could differ from in the last bit.
std::array<TDirection, 256> MakeDirTable();
std::array<TGunPort, 256> MakeGunPorts();
inline const std::array<TDirection, 256> DirTable = MakeDirTable();
inline const std::array<TGunPort, 256> GunPorts = MakeGunPorts();

// Steps 4 to 9 of the in-flight frame: fire tick, speed, turning, movement, edge wrap,
// ShipPoint.
void Fly(World& world);

// A new mission's ship: a random place, at rest, heading 1, laser level 1, keys up, the
// shield of the type still chosen, and then type 0 chosen. Draws two random numbers.
void ResetShip(World& world);

}  // namespace qlm
