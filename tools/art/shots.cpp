// The laser: four heads of rising strength and the glows of their trails.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// Strength must be 1 to 4; it is used as an index without a check.
Colour LaserColour(int strength) {
  static constexpr Colour kColours[4] = {Hex(0x3CFF5A), Hex(0x3CD2FF), Hex(0xFF4CE0),
                                         Hex(0xFFD23C)};
  return kColours[strength - 1];
}

}  // namespace

void DrawLaserHeads(cairo_t* cr) {
  for (int strength = 1; strength <= 4; ++strength) {
    Cell cell(cr, 16 * (strength - 1), 0, 16, 16);
    const Colour c = LaserColour(strength);
    const double length = 5 + strength * 1.5, thickness = 1.3 + strength * 0.45;
    Glow(cr, 9, 8, 4 + strength, c, 0.5 + strength * 0.1);
    cairo_save(cr);
    // The centre moves back as the ellipse grows, so the tip stays at x 14 for every strength:
    // strength 1 is 6.5 long and centred at 10.75, strength 4 is 11 long and centred at 8.5.
    cairo_translate(cr, 14 - length / 2, 8);
    cairo_scale(cr, length / 2, thickness);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColour(cr, Mix(c, Hex(0xFFFFFF), 0.2 + strength * 0.12));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 14 - length / 2 + 1, 8);
    cairo_scale(cr, length / 3, thickness * 0.45);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
}

void DrawLaserGlows(cairo_t* cr) {
  for (int strength = 1; strength <= 4; ++strength) {
    for (int k = 0; k < 10; ++k) {
      Cell cell(cr, 16 * k, 16 * (strength - 1), 16, 16);
      // Fade falls from 1 in the first column to about 0.04 in the last, so no cell is empty. For
      // strength 1 the outer glow shrinks from radius 6 to about 3.1.
      const double fade = std::pow(1 - k / 10.0, 1.4);
      const Colour c = LaserColour(strength);
      Glow(cr, 8, 8, 2.5 + 0.5 * strength + 3 * fade, c, 0.3 + 0.65 * fade);
      Glow(cr, 8, 8, 1.2 + 1.3 * fade, Mix(c, Hex(0xFFFFFF), 0.6 * fade), 0.45 + 0.55 * fade);
    }
  }
}

}  // namespace qlm::art
