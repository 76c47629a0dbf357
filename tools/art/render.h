// Drawing one recipe into its finished picture.
#pragma once

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {

// The finished RGB24 picture, flattened over black.
SurfacePtr Render(const ImageRecipe& recipe);

}  // namespace qlm::art
