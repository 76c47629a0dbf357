/*
 * Draws a recipe into a new picture, releasing the cairo context before flattening it.
 */
#include "tools/art/render.h"

namespace qlm::art {

SurfacePtr Render(const ImageRecipe& recipe) {
  SurfacePtr picture = NewPicture(recipe.width, recipe.height);
  {
    ContextPtr cr(cairo_create(picture.get()));
    recipe.draw(cr.get());
  }
  return Flatten(picture.get());
}

}  // namespace qlm::art
