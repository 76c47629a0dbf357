/*
 * Turns key events into the flight flags of World. FormKeyDown and FormKeyUp look the key up in
 * the bindings and hand each matching action to PressFlightAction or ReleaseFlightAction, which
 * the gamepad code calls too. A flag keeps no count of the keys behind it, so one release clears
 * it.
 */
#include "core/keyboard.h"

#include <algorithm>

#include "core/ships.h"

namespace qlm {
namespace {

template <class Act>
void ForEachActionOf(int virtual_key, const KeyBindings& keys, Act act) {
  // The loop goes on after a match, so a key bound to several actions triggers them all, in
  // FlightAction's order.
  for (int action = 0; action < kFlightActions; ++action) {
    const auto& bound = keys[action];
    // 0 marks an empty binding slot, so a key code of 0 must match nothing.
    if (virtual_key != 0 && std::find(bound.begin(), bound.end(), virtual_key) != bound.end())
      act(static_cast<FlightAction>(action));
  }
}

}  // namespace

void PressFlightAction(World& world, FlightAction action) {
  switch (action) {
    case FlightAction::kThrust: world.ThrustKey = 1; break;
    case FlightAction::kBrake: world.BrakeKey = 1; break;
    case FlightAction::kTurnLeft: world.TurnKey = 1; break;
    case FlightAction::kTurnRight: world.TurnKey = -1; break;
    case FlightAction::kFire: world.FireKey = 1; break;
  }
}

void ReleaseFlightAction(World& world, FlightAction action) {
  switch (action) {
    case FlightAction::kThrust: world.ThrustKey = 0; break;
    case FlightAction::kBrake: world.BrakeKey = 0; break;
    case FlightAction::kTurnLeft:
    case FlightAction::kTurnRight: world.TurnKey = 0; break;
    case FlightAction::kFire: world.FireKey = 0; break;
  }
}

void FormKeyDown(World& world, int virtual_key, const KeyBindings& keys) {
  ForEachActionOf(virtual_key, keys,
                  [&](FlightAction action) { PressFlightAction(world, action); });
  // Every key press, whatever the key, takes the fire interval afresh from the ship type.
  world.FireInterval = FireIntervalOf(CurrentShip(world));
}

void FormKeyUp(World& world, int virtual_key, const KeyBindings& keys) {
  ForEachActionOf(virtual_key, keys,
                  [&](FlightAction action) { ReleaseFlightAction(world, action); });
}

}  // namespace qlm
