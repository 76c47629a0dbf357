// The title, the studio card of the intro, and the backgrounds of the ranking and results.
#include <cmath>
#include <string>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// Draws text centred on x with its baseline at y, from back to front: neon glow, metal fill, thin
// bright outline. Centring uses the advance width, not the inked box.
void ChromeText(cairo_t* cr, double x, double y, double size, const char* text) {
  cairo_save(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, x - e.x_advance / 2, y);
  cairo_text_path(cr, text);
  // The fill below consumes the current path, so this copy is kept for the final outline and must
  // be destroyed afterwards.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The strokes overlap, so the glow builds up towards the letters: within 2 units of an edge all
  // three cover, giving about 0.45 opacity (1 - 0.82 cubed), while from 4 to 7 units only the
  // widest does, at 0.18.
  for (double width : {14.0, 8.0, 4.0}) {
    SetColour(cr, kNeon, 0.18);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }
  // The close stops at 0.45 and 0.5 make a hard horizon across the letters. For size 60 and
  // baseline 57 the gradient runs from 12 to 57, so the drop to dark falls between 32.25 and 34.5.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - size * 0.75, 0, y);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.62, 0.72, 0.84);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.2, 0.26, 0.36);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.86, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_append_path(cr, path);
  SetColour(cr, Hex(0xD8F6FF));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

}  // namespace

// The logo goes down before the band cell is opened, so it uses coordinates of the whole picture;
// what follows is placed relative to the band, roughly from back to front.
void DrawTitle(cairo_t* cr) {
  ChromeText(cr, 240, 57, 60, "Quillomar");
  // Below the logo: a fighter over a planet's rim, firing at two aliens.
  Cell band(cr, 50, 70, 380, 100);
  Rng rng(5);
  for (int i = 0; i < 50; ++i) {
    const double x = rng.Uniform(0, 380), y = rng.Uniform(0, 100);
    cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    SetColour(cr, Hex(0xC8D8FF), rng.Uniform(0.3, 0.9));
    cairo_fill(cr);
  }
  // The planet behind the fighter, lit from the upper left, with a thin bright atmosphere
  // and a tilted ring; it, its ring and its glow lie wholly inside the band, so no edge of
  // the band cuts them.
  constexpr double kPlanetX = 66, kPlanetY = 50, kPlanetRadius = 28;
  // Only the path is built under the squashing scale. Restoring before the stroke keeps the line
  // an even 2.5 wide, while the ring gets half-axes of 49 and about 10. With y pointing down,
  // angles from pi to 2 pi give the upper half, which the planet must cover.
  const auto ring_half = [&](double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, kPlanetX, kPlanetY);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1.75, 0.36);
    cairo_arc(cr, 0, 0, kPlanetRadius, from, to);
    cairo_restore(cr);
    SetColour(cr, Hex(0x9FC4E8), 0.75);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  };
  Glow(cr, kPlanetX, kPlanetY, kPlanetRadius + 16, Hex(0x2A60C0), 0.6);
  ring_half(pi, 2 * pi);  // behind the planet
  cairo_pattern_t* p = cairo_pattern_create_radial(
      kPlanetX - 0.45 * kPlanetRadius, kPlanetY - 0.45 * kPlanetRadius, 0,
      kPlanetX - 0.2 * kPlanetRadius, kPlanetY - 0.2 * kPlanetRadius, 1.25 * kPlanetRadius);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.82, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.22, 0.36, 0.72);
  cairo_pattern_add_color_stop_rgb(p, 0.85, 0.07, 0.09, 0.24);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.05, 0.14);
  cairo_arc(cr, kPlanetX, kPlanetY, kPlanetRadius, 0, 2 * pi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, kPlanetX, kPlanetY, kPlanetRadius, 0.8 * pi, 1.7 * pi);
  SetColour(cr, Hex(0xB8E8FF), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ring_half(0, pi);  // in front of it
  cairo_arc(cr, 352, 16, 7, 0, 2 * pi);
  SetColour(cr, Hex(0x8A8078));
  cairo_fill(cr);
  // The bolts start at the ship's gun ports: 15 sprite units off its axis times 1.6 is 24, hence
  // 50 - 24 and 50 + 24. The slope draws them together, ending at 35.6 and 64.4.
  for (double y : {26.0, 74.0}) {
    cairo_move_to(cr, 222, y);
    cairo_line_to(cr, 270, y - (y - 50) * 0.4);
    SetColour(cr, Hex(0x3CFF5A), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 196, 50);
  cairo_scale(cr, 1.6, 1.6);
  DrawShipType(cr, 0, true);
  cairo_restore(cr);
  const struct {
    double x, y, scale;
    int kind;
  } aliens[] = {{305, 34, 0.75, 4}, {350, 76, 0.6, 2}};
  for (const auto& a : aliens) {
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_scale(cr, a.scale, a.scale);
    DrawAlienKind(cr, a.kind, 0.5);
    cairo_restore(cr);
  }
}

void DrawStudioCard(cairo_t* cr) {
  // Sits beside the intro's two white emblems, so it keeps to text and one neon rule.
  Text(cr, 12, 30, 14, "a", Hex(0x8AA8C8));
  GlowText(cr, 10, 68, 36, "Quillomar team", Hex(0xF0F6FF), Hex(0x3A7AFF));
  // At y 80.5 a line one unit wide fills a single pixel row instead of half-covering two.
  cairo_move_to(cr, 12, 80.5);
  cairo_line_to(cr, 330, 80.5);
  SetColour(cr, Hex(0x3A9AFF), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Text(cr, 12, 100, 14, "production", Hex(0x8AA8C8));
  Text(cr, 12, 116, 11, "pictures, sound and code made from scratch", Hex(0x5A7A98));
}

void DrawRankingTable(cairo_t* cr) {
  RoundedRect(cr, 0, 0, 420, 260, 8);
  SetColour(cr, Hex(0x0A1220));
  cairo_fill(cr);
  for (int r = 0; r < 10; ++r) {
    const double y = 25 * r;
    if (r % 2 == 0) {
      cairo_rectangle(cr, 4, y + 1, 412, 23);
      SetColour(cr, Hex(0x101C30));
      cairo_fill(cr);
    }
    const Colour rank_colour = r == 0   ? Hex(0xFFD24A)
                               : r == 1 ? Hex(0xD8E0EC)
                               : r == 2 ? Hex(0xE09A5A)
                                        : Hex(0x4CA8D8);
    // Right alignment keeps the dots in one column although the last number has two digits.
    Text(cr, 44, y + 17, 14, std::to_string(r + 1) + ".", rank_colour, Align::kRight);
    cairo_rectangle(cr, 319, y + 5, 82, 18);
    SetColour(cr, Hex(0x1E2C40));
    cairo_fill(cr);
    cairo_rectangle(cr, 320, y + 6, 80, 16);
    SetColour(cr, Hex(0x08120F));
    cairo_fill(cr);
  }
}

void DrawResultsBanner(cairo_t* cr) {
  RoundedRect(cr, 2, 10, 416, 80, 14);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 90);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.10, 0.18, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.07, 0.13);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  RoundedRect(cr, 2.5, 10.5, 415, 79, 14);
  SetColour(cr, kNeon, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Three chevrons on each side point outwards and fade: tips at 380, 392 and 404 on the right,
  // mirrored about 210 to 40, 28 and 16, with opacity 1, 0.72 and 0.44.
  for (double side : {1.0, -1.0}) {
    for (int i = 0; i < 3; ++i) {
      const double x = 210 + side * (170 + 12 * i);
      cairo_move_to(cr, x - side * 6, 38);
      cairo_line_to(cr, x, 50);
      cairo_line_to(cr, x - side * 6, 62);
      SetColour(cr, kNeon, 1 - 0.28 * i);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  ChromeText(cr, 210, 64, 40, "mission report");
}

}  // namespace qlm::art
