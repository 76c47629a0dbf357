#include "core/keyboard.h"

#include "core/ships.h"
#include "platform/platform.h"

namespace qlm {

void FormKeyDown(World& world, int virtual_key) {
  switch (virtual_key) {
    case vk::kControl: world.FireKey = 1; break;
    case vk::kLeft: world.TurnKey = 1; break;
    case vk::kUp: world.ThrustKey = 1; break;
    case vk::kRight: world.TurnKey = -1; break;
    case vk::kDown: world.BrakeKey = 1; break;
    default: break;
  }
  // Every key press, whatever the key, takes the fire interval afresh from the ship type.
  world.FireInterval = FireIntervalOf(CurrentShip(world));
}

void FormKeyUp(World& world, int virtual_key) {
  switch (virtual_key) {
    case vk::kControl: world.FireKey = 0; break;
    case vk::kLeft:
    case vk::kRight: world.TurnKey = 0; break;
    case vk::kUp: world.ThrustKey = 0; break;
    case vk::kDown: world.BrakeKey = 0; break;
    default: break;
  }
}

}  // namespace qlm
