// Aliens and asteroids: a new mission's reset and population, their drift, contacts,
// drawing and radar dots.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

void ResetMission(World& world, Platform& platform);
void PopulateArena(World& world, Platform& platform);
void RespawnAlien(World& world, Platform& platform, int slot);
void UpdateAliens(World& world, Services& services);

}  // namespace qlm
