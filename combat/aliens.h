// Aliens and asteroids: a new mission's population, their drift, contacts with the ship and
// the births of new aliens. They are drawn by combat/sprites.h.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// The sprites' sides in the sheets, and the arena units an alien or asteroid covers from its
// top-left corner (X, Y).
inline constexpr int kAlienSide = 64;
inline constexpr int kAsteroidSide = 100;

void PopulateArena(World& world, Platform& platform);
void RespawnAlien(World& world, Platform& platform, int slot);
// Step 19, first: the animation steps; every alien drifts, touches the ship, is born anew
// when dead outside mission 3, and throws its sparks on while it explodes; then every
// asteroid drifts and touches the ship.
void UpdateAliens(World& world, Services& services);

}  // namespace qlm
