// Hits of shots on aliens, explosions and their sparks, the ship's contacts, collision
// sparks and the smoke trail of a damaged ship. Writes Score, Kills and Shield, and ends the
// mission (EndMission) when the shield is gone.
#pragma once

#include <cstdint>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

// Step 24 of the in-flight frame: every shot inside a living alien's box hits it.
void HitAliens(World& world, Services& services);
void CollideWithAlien(World& world, Services& services, int slot);
void CollideWithAsteroid(World& world, Services& services, int slot);

// The five sparks of an exploding alien fly on, slower as the explosion ages.
void MoveSparks(World& world, int slot);
// The stage the alien's explosion has once this frame is over: one on in even frames.
uint8_t DyingAfterThisFrame(const World& world, const TAlien& alien);
// Step 19, last: every explosion takes the stage DyingAfterThisFrame gives.
void AgeExplosions(World& world);

// Step 18: the trail takes the ship's point, and the phase steps; then the puffs of a ship
// below half its shield are drawn.
void StepSmokeTrail(World& world);
void DrawSmokeTrail(const World& world, Display& display);

// Step 23: the sparks of a contact are drawn, then the guard after it counts down.
void DrawCollisionSparks(const World& world, Display& display);
void FadeCollisionFlash(World& world);

// A new mission: the sparks at rest far away, the newest 12 smoke points too (the older ones
// keep the last mission's), the smoke's phase and the contact guard at 0.
void ResetHits(World& world);

}  // namespace qlm
