// The title, the studio card of the intro, and the backgrounds of the ranking and results.
#include <cmath>
#include <string>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

const Colour kNeon = Hex(0x4CD8FF);

void ChromeText(cairo_t* cr, double x, double y, double size, const char* text) {
  cairo_save(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, x - e.x_advance / 2, y);
  cairo_text_path(cr, text);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double width : {14.0, 8.0, 4.0}) {
    SetColour(cr, kNeon, 0.18);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }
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

void DrawTitle(cairo_t* cr) {
  ChromeText(cr, 240, 57, 60, "Quillomar");
  // Below the logo: a ringed planet rising, a fighter crossing it, pursuers behind.
  Cell band(cr, 50, 70, 380, 100);
  Rng rng(5);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Uniform(0, 380), y = rng.Uniform(0, 100);
    cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    SetColour(cr, Hex(0xC8D8FF), rng.Uniform(0.3, 0.9));
    cairo_fill(cr);
  }
  Glow(cr, 190, 190, 150, Hex(0x2A60C0), 0.5);
  cairo_pattern_t* p = cairo_pattern_create_radial(150, 120, 10, 190, 200, 130);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.62, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.16, 0.22, 0.48);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.06, 0.15);
  cairo_arc(cr, 190, 205, 120, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_translate(cr, 190, 92);
  cairo_scale(cr, 1, 0.16);
  cairo_arc(cr, 0, 0, 175, kPi * 1.02, kPi * 1.98);
  cairo_restore(cr);
  SetColour(cr, Hex(0xB8A0FF), 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The player's fighter with its exhaust, and two alien glows.
  Glow(cr, 120, 50, 16, Hex(0x4FD8FF), 0.9);
  cairo_move_to(cr, 170, 42);
  cairo_line_to(cr, 126, 34);
  cairo_line_to(cr, 134, 42);
  cairo_line_to(cr, 118, 50);
  cairo_line_to(cr, 134, 58);
  cairo_line_to(cr, 126, 66);
  cairo_close_path(cr);
  FillMetal(cr, 34, 66, Hex(0xB9C6D6));
  for (double x : {280.0, 318.0}) {
    Glow(cr, x, x == 280 ? 28 : 60, 12, Hex(0xFF3A6A), 0.8);
    Glow(cr, x, x == 280 ? 28 : 60, 4, Hex(0xFFE0A0), 1);
  }
  cairo_move_to(cr, 175, 43);
  cairo_line_to(cr, 268, 30);
  SetColour(cr, Hex(0x3CFF5A), 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void DrawStudioCard(cairo_t* cr) {
  // A spark-bird emblem, then the credit line.
  Glow(cr, 40, 60, 34, Hex(0x3A7AFF), 0.35);
  cairo_move_to(cr, 14, 66);
  cairo_curve_to(cr, 30, 52, 40, 40, 64, 34);
  cairo_curve_to(cr, 50, 48, 44, 58, 40, 76);
  cairo_curve_to(cr, 34, 66, 26, 64, 14, 66);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xE8F2FF));
  cairo_fill(cr);
  Glow(cr, 62, 35, 6, Hex(0xFFFFFF), 1);
  Text(cr, 90, 38, 14, "a", Hex(0x8AA8C8));
  GlowText(cr, 90, 70, 30, "nightjar foundry", Hex(0xF0F6FF), Hex(0x3A7AFF));
  Text(cr, 92, 94, 14, "production", Hex(0x8AA8C8));
  Text(cr, 92, 114, 11, "pictures, sound and code made from scratch", Hex(0x5A7A98));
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
