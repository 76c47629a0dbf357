// SDL key codes to the Windows virtual-key codes the game knows its keys by.
#pragma once

#include <SDL.h>

namespace qlm {

// 0 for a key that has no virtual-key code. `mod` is the key event's modifier state: with
// NumLock off the keypad is the arrows, Home, End, PageUp, PageDown, Insert and Delete.
int VirtualKeyOf(SDL_Keycode key, Uint16 mod);

}  // namespace qlm
