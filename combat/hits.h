// Hits of shots on aliens, explosions and debris, the ship's contacts, collision sparks and
// the smoke trail of a damaged ship. Writes Score, Kills and Shield, and ends the mission
// (EndMission) when the shield is gone.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

void HitAliens(World& world, Services& services);
void UpdateExplosion(World& world, Display& display, int slot);
void CollideWithAlien(World& world, Services& services, int slot);
void CollideWithAsteroid(World& world, Services& services, int slot);
void UpdateCollisionSparks(World& world, Display& display);
void UpdateSmokeTrail(World& world, Display& display);

}  // namespace qlm
