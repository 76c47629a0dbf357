#include "tools/art/icon.h"

#include "tools/art/images.h"

namespace qlm::art {

SurfacePtr DrawIcon(int size) {
  SurfacePtr icon = NewPicture(size, size);
  ContextPtr cr(cairo_create(icon.get()));
  // Drawn on a 64-unit square.
  cairo_scale(cr.get(), size / 64.0, size / 64.0);
  // The star, up and to the right, that the ship heads for.
  Glow(cr.get(), 46, 18, 18, Hex(0xFFC24A));
  StarPath(cr.get(), 46, 18, 17, 2.6, 4);
  SetColour(cr.get(), Hex(0xFFF2C8));
  cairo_fill(cr.get());
  Glow(cr.get(), 46, 18, 7, Hex(0xFFFFFF));
  // Ship type 0, the one a new player flies, nose up and to the right. Panel lines would
  // blur into noise at the small sizes.
  cairo_translate(cr.get(), 26, 39);
  cairo_rotate(cr.get(), -pi / 4);
  cairo_scale(cr.get(), 0.9, 0.9);
  DrawShipType(cr.get(), 0, size >= 64);
  cairo_surface_flush(icon.get());
  return icon;
}

}  // namespace qlm::art
