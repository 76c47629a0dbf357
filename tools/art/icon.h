// The game's desktop icon: the player's ship climbing past a bright star.
#pragma once

#include "tools/art/kit.h"

namespace qlm::art {

// A square icon `size` pixels wide, see-through around the drawing.
SurfacePtr DrawIcon(int size);

}  // namespace qlm::art
