// The key handlers of every screen: they only set the flight flags, for the keys the player
// bound to them.
#pragma once

#include <array>
#include <cstdint>

#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

// What the flight keys do.
enum class FlightAction : uint8_t { kThrust, kBrake, kTurnLeft, kTurnRight, kFire };
inline constexpr int kFlightActions = 5;
inline constexpr int kKeysPerAction = 4;

// The virtual keys of each action, in FlightAction's order; 0 for none.
using KeyBindings = std::array<std::array<uint8_t, kKeysPerAction>, kFlightActions>;

// The arrows and Ctrl, and W A S D with Space beside them.
inline constexpr KeyBindings kDefaultKeys = {{
    {vk::kUp, 'W'},
    {vk::kDown, 'S'},
    {vk::kLeft, 'A'},
    {vk::kRight, 'D'},
    {vk::kControl, vk::kSpace},
}};

// An action's key went down or up. The two turns share TurnKey: the one pressed last wins,
// and letting go of either stops the turn.
void PressFlightAction(World& world, FlightAction action);
void ReleaseFlightAction(World& world, FlightAction action);

// Every action bound to the key; a key press of any key also takes the fire interval afresh.
void FormKeyDown(World& world, int virtual_key, const KeyBindings& keys = kDefaultKeys);
void FormKeyUp(World& world, int virtual_key, const KeyBindings& keys = kDefaultKeys);

}  // namespace qlm
