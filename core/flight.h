// The flight model: direction and gun-port tables, the per-frame flight step with its salvo,
// and the ship's picture at the screen centre. The salvo writes two slots of Shots.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;
class Sound;

void BuildDirTable(World& world);
void BuildGunPorts(World& world);
// The engine hum follows the flight: the pitch on even frames, the volume every frame.
void DriveEngine(const World& world, Sound& sound);
// Steps 3 to 10 of the in-flight frame: engine sound, fire tick, speed, turning, movement,
// edge wrap, ShipPoint, salvo.
void FlightStep(World& world, Services& services);
void DrawShip(const World& world, Display& display);

}  // namespace qlm
