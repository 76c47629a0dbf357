// SDL key codes to the Windows virtual-key codes the game knows its keys by.
#pragma once

#include <SDL.h>

namespace qlm {

// 0 for a key that has no virtual-key code.
int VirtualKeyOf(SDL_Keycode key);

}  // namespace qlm
