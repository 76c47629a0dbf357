// The simulator's view of the world: every variable, or a part of one, as JSON under its
// path, and writing a variable by a path such as ShipX, Shots[3].Level or Aliens[*].VX.
// Both walk the field lists of core/world.h.
#pragma once

#include <string>
#include <string_view>

#include "core/world.h"

namespace qlm {

// Appends `"PATH": value` for what the path names: a variable (ShipX), an element or field
// of one (Shots[3], ConfirmBox.CurRect), or the same part of every element as an array
// (Aliens[*].X). Returns an error message, empty on success.
std::string AppendPathJson(const World& world, std::string_view path, std::string& out);
// Appends every variable, `"A": 1, "B": 2`, in the world's order.
void AppendAllVariablesJson(const World& world, std::string& out);

void AppendJsonString(std::string& out, std::string_view utf8);

// Writes the value text (numbers, or the rest of the line for a string) into the variable
// the path names. Returns an error message, empty on success.
std::string SetVariable(World& world, std::string_view path, std::string_view value);

}  // namespace qlm
