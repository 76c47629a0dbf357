// The starfield's stars and the turning teleporter station.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// Exact pixels, for the cells the game copies one pixel block at a time.
void SolidBlock(cairo_t* cr, int x, int y, int w, int h, Colour c) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawStars(cairo_t* cr) {
  // Row 0 normal, row 1 the invulnerability tint, rows 2 and 3 spare warm and cool variants.
  const Colour tints[4] = {Hex(0xEAF2FF), Hex(0xFFC23A), Hex(0xFF9A78), Hex(0x8AA8FF)};
  for (int row = 0; row < 4; ++row) {
    for (int layer = 1; layer <= 6; ++layer) {
      Cell cell(cr, 8 * (layer - 1), 8 * row, 8, 8);
      const double bright = 1.15 - layer * 0.13;
      const Colour c = Scale(tints[row], bright);
      switch (layer) {
        case 1:
          Glow(cr, 4.5, 4.5, 4, c, 0.9);
          SolidBlock(cr, 3, 4, 3, 1, c);
          SolidBlock(cr, 4, 3, 1, 3, c);
          SolidBlock(cr, 4, 4, 1, 1, Mix(c, Hex(0xFFFFFF), 0.7));
          break;
        case 2:
          Glow(cr, 4.5, 4.5, 3, c, 0.8);
          SolidBlock(cr, 4, 4, 1, 1, c);
          break;
        case 3:
          SolidBlock(cr, 4, 4, 2, 2, Scale(c, 0.8));
          break;
        case 4:
          SolidBlock(cr, 4, 4, 2, 1, c);
          break;
        default:
          SolidBlock(cr, 4, 4, 1, 1, c);
      }
    }
  }
}

void DrawStation(cairo_t* cr) {
  const Colour energy = Hex(0x8A5CFF);
  const Colour lamp_ship = Hex(0xFFF040);
  const Colour lamp_pickup = Hex(0xFF4CFF);
  // The blips sit on lamps of the station: an outer-ring lamp in frame 0, an inner one in
  // frame 2, and the lamps turn with the station in the other frames.
  const double outer_lamp = std::atan2(26.5 - 60, 31.5 - 60);
  const double outer_radius = std::hypot(26.5 - 60, 31.5 - 60);
  const double inner_lamp = std::atan2(26 - 60, 311 - 240 - 60) - 2 * pi / 16 * 2;
  const double inner_radius = std::hypot(26 - 60, 311 - 240 - 60);
  for (int frame = 0; frame < 4; ++frame) {
    Cell cell(cr, 120 * frame, 0, 120, 120);
    cairo_translate(cr, 60, 60);
    const double turn = 2 * pi / 16 * frame;  // four-fold, so four frames make a seamless turn
    Glow(cr, 0, 0, 58, energy, 0.25);
    cairo_save(cr);
    cairo_rotate(cr, turn);
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_rotate(cr, i * pi / 2 + pi / 4);
      cairo_rectangle(cr, 18, -3, 26, 6);
      FillMetal(cr, -3, 3, Hex(0x7A8496));
      RoundedRect(cr, 38, -8, 14, 16, 3);
      FillMetal(cr, -8, 8, Hex(0x8A94A6));
      RoundedRect(cr, 38, -8, 14, 16, 3);
      SetColour(cr, Hex(0x1A2030));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 44.5, 0, 2 * pi);
    SetColour(cr, Hex(0x5A6478));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 44.5, 0, 2 * pi);
    SetColour(cr, Hex(0xB8C4D8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 36, 0, 2 * pi);
    SetColour(cr, Scale(energy, 0.8), 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The hub and its swirling core.
    cairo_arc(cr, 0, 0, 20, 0, 2 * pi);
    FillMetal(cr, -20, 20, Hex(0x6A7488));
    cairo_arc(cr, 0, 0, 14, 0, 2 * pi);
    SetColour(cr, Hex(0x140C30));
    cairo_fill(cr);
    Glow(cr, 0, 0, 14, energy, 0.9);
    for (int i = 0; i < 3; ++i) {
      const double a = turn * 2 + i * 2 * pi / 3;
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 9, a, a + 1.6);
      SetColour(cr, Hex(0xD8C8FF), 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    Glow(cr, 0, 0, 5, Hex(0xFFFFFF), 1);
    for (int i = 0; i < 4; ++i) {
      const double a = outer_lamp + turn + i * pi / 2;
      Glow(cr, outer_radius * std::cos(a), outer_radius * std::sin(a), 4, lamp_ship, 0.8);
      const double b = inner_lamp + turn + i * pi / 2;
      Glow(cr, inner_radius * std::cos(b), inner_radius * std::sin(b), 3, lamp_pickup, 0.8);
    }
  }
  SolidBlock(cr, 30, 25, 3, 3, lamp_ship);
  SolidBlock(cr, 310, 25, 2, 2, lamp_pickup);
}

}  // namespace qlm::art
