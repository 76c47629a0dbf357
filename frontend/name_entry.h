// The name-entry box over the ship-choice screen: typing the player's name. Writes the box's
// state and, on Enter, PlayerName.
#pragma once

#include <string_view>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

// While the box is open: drawn on every screen, after the screen and before the icon strip
// and the cursor.
void DrawNameBox(const World& world, Display& display);
// Every key that reaches the form also reaches an open box.
void NameBoxKey(World& world, Services& services, int virtual_key);
// Typed characters, UTF-8, for an open box.
void NameBoxText(World& world, Services& services, std::string_view utf8);

}  // namespace qlm
