// Aliens and asteroids: a new mission's reset and population, their drift, contacts,
// drawing and radar dots. ResetMission writes the per-mission variables of every subsystem
// (the ship, its keys, score and kills, invulnerability, HoverItem, StripOpen...).
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// The sprites' sides in the sheets, and the arena units an alien or asteroid covers from its
// top-left corner (X, Y).
inline constexpr int kAlienSide = 64;
inline constexpr int kAsteroidSide = 100;

void ResetMission(World& world, Platform& platform);
void PopulateArena(World& world, Platform& platform);
void RespawnAlien(World& world, Platform& platform, int slot);
void UpdateAliens(World& world, Services& services);

}  // namespace qlm
