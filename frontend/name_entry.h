// The name-entry box over the ship-choice screen: typing the player's name. Writes NameBox
// and, on Enter, PlayerName; confines the mouse to the box while it waits for the first key.
#pragma once

#include <string_view>

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;

// Button 1 of the ship choice: the box shows PlayerName, all of it selected, so that
// typing replaces it. On a box that is open already the click keeps what was typed and
// puts the caret between the two characters nearest the mouse.
void OpenNameBox(World& world, Services& services, Display& display);
// While the box is open: drawn on every screen, after the screen and before the icon strip
// and the cursor.
void DrawNameBox(const World& world, Display& display);
// Every key that reaches the form also reaches an open box: the editing keys edit, Enter
// takes a name that is not empty, Escape closes the box keeping the old name, and any key
// frees the mouse.
void NameBoxKey(World& world, Services& services, Display& display, int virtual_key);
// Typed characters, UTF-8, for an open box; what Windows-1252 cannot hold, control
// characters and whatever goes past 12 characters are dropped.
void NameBoxText(World& world, Display& display, std::string_view utf8);

}  // namespace qlm
