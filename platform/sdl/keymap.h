// SDL key codes to the Windows virtual-key codes the game knows its keys by, and SDL's pad
// buttons to the ones the game takes.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/platform.h"

namespace qlm {

// 0 for a key that has no virtual-key code. `mod` is the key event's modifier state: with
// NumLock off the keypad is the arrows, Home, End, PageUp, PageDown, Insert and Delete.
int VirtualKeyOf(SDL_Keycode key, Uint16 mod);

// None for a button the game does not take.
std::optional<PadButton> PadButtonOf(Uint8 controller_button);

}  // namespace qlm
