// The mouse pointer, its sparkle trail and the in-flight icons.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// Leaves an empty path, so each glyph can start its own at once. Everything is centred on (32, 32)
// of a 64 pixel cell.
void IconPlate(cairo_t* cr, bool lit) {
  RoundedRect(cr, 5, 5, 54, 54, 10);
  FillMetal(cr, 5, 59, lit ? Hex(0x4A5C78) : Hex(0x2A3446));
  // FillMetal has used up the path, so the same outline is laid again for the edge.
  RoundedRect(cr, 5, 5, 54, 54, 10);
  SetColour(cr, lit ? Hex(0xBFF2FF) : Hex(0x56647C));
  cairo_set_line_width(cr, lit ? 2.5 : 1.5);
  cairo_stroke(cr);
  RoundedRect(cr, 11, 11, 42, 42, 7);
  SetColour(cr, lit ? Hex(0x0E2036) : Hex(0x0C1220));
  cairo_fill(cr);
  if (lit) Glow(cr, 32, 32, 26, kNeon, 0.35);
}

// Strokes the pending path and uses it up, so shapes that need different widths or colours take
// one call each.
void GlyphStroke(cairo_t* cr, Colour c, double width, bool lit) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_path_t* path = cairo_copy_path(cr);
  if (lit) {
    SetColour(cr, c, 0.35);
    cairo_set_line_width(cr, width * 2.4);
    cairo_stroke(cr);
    // Only the halo stroke uses up the path. An unlit glyph still has it pending and must not get
    // it a second time.
    cairo_append_path(cr, path);
  }
  SetColour(cr, lit ? Mix(c, Hex(0xFFFFFF), 0.5) : c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Speaker(cairo_t* cr, bool lit) {
  cairo_move_to(cr, 18, 27);
  cairo_line_to(cr, 24, 27);
  cairo_line_to(cr, 32, 20);
  cairo_line_to(cr, 32, 44);
  cairo_line_to(cr, 24, 37);
  cairo_line_to(cr, 18, 37);
  cairo_close_path(cr);
  GlyphStroke(cr, kNeon, 3, lit);
  for (double r : {6.0, 11.0}) {
    // Each wave starts its own sub-path; otherwise a line would join the end of the first arc to
    // the start of the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 34, 32, r, -0.8, 0.8);
  }
  GlyphStroke(cr, kNeon, 2.5, lit);
}

void Note(cairo_t* cr, bool lit) {
  cairo_move_to(cr, 26, 40);
  cairo_line_to(cr, 26, 20);
  cairo_line_to(cr, 42, 16);
  cairo_line_to(cr, 42, 36);
  GlyphStroke(cr, kNeon, 3, lit);
  for (double x : {22.0, 38.0}) {
    cairo_save(cr);
    // The two heads hang one pixel below the ends of their stems at y = 40 and 36. Comparing x
    // with == is exact here because both values are whole-number literals.
    cairo_translate(cr, x, x == 22 ? 41 : 37);
    cairo_scale(cr, 4.6, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    // Points are transformed as they join the path, so the unit circle stays a 9.2 x 7.2 ellipse
    // after the scale is undone.
    cairo_restore(cr);
    SetColour(cr, lit ? Hex(0xC8F6FF) : kNeon);
    cairo_fill(cr);
  }
}

void Flag(cairo_t* cr, bool lit) {
  cairo_move_to(cr, 22, 48);
  cairo_line_to(cr, 22, 16);
  GlyphStroke(cr, Hex(0xB0BCCC), 3, lit);
  // The cloth starts after the pole's stroke has emptied the path. It is filled directly, so a lit
  // flag gets a halo on its pole only.
  cairo_move_to(cr, 23, 17);
  cairo_curve_to(cr, 30, 13, 36, 22, 44, 18);
  cairo_line_to(cr, 44, 33);
  cairo_curve_to(cr, 36, 37, 30, 28, 23, 32);
  cairo_close_path(cr);
  SetColour(cr, lit ? Hex(0xFFFFFF) : Hex(0xD8DEE8));
  cairo_fill(cr);
}

void Cross(cairo_t* cr, bool lit) {
  cairo_move_to(cr, 22, 22);
  cairo_line_to(cr, 42, 42);
  cairo_move_to(cr, 42, 22);
  cairo_line_to(cr, 22, 42);
  // Both arms are stroked together, so the see-through halo is not doubled where they cross.
  GlyphStroke(cr, Hex(0xFF4A4A), 5, lit);
}

void Tick(cairo_t* cr, bool lit) {
  cairo_move_to(cr, 20, 33);
  cairo_line_to(cr, 28, 41);
  cairo_line_to(cr, 44, 23);
  GlyphStroke(cr, Hex(0x4CFF6A), 5, lit);
}

}  // namespace

void DrawCursor(cairo_t* cr) {
  // The tip is the top-left pixel: the game draws the cursor with its corner at the mouse.
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, 0.5, 21);
  cairo_line_to(cr, 5.5, 16.5);
  cairo_line_to(cr, 9.5, 25);
  cairo_line_to(cr, 13, 23.5);
  cairo_line_to(cr, 9.5, 15);
  cairo_line_to(cr, 16, 15);
  cairo_close_path(cr);
  // The fill uses up the outline, which is needed again for the edge drawn over it.
  cairo_path_t* arrow = cairo_copy_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 12, 20);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.85, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_append_path(cr, arrow);
  SetColour(cr, Hex(0x1A5A8A));
  cairo_set_line_width(cr, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  cairo_path_destroy(arrow);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The edge covers the corner pixel only in part, so it is painted last, with antialiasing off,
  // to make the tip a full white pixel.
  cairo_rectangle(cr, 0, 0, 1, 1);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSparkles(cairo_t* cr) {
  for (int frame = 0; frame < 7; ++frame) {
    Cell cell(cr, 24 * frame, 0, 24, 24);
    // Frame 1 is the freshest; frame 0 is spare and shows a faint speck.
    const double age = frame == 0 ? 1.1 : (frame - 1) / 5.0;
    // The star shrinks from 10 at frame 1 to 3 at frame 6. The spare frame's age of 1.1 gives 2.3
    // and takes the colour slightly past the blue end, with all channels still within 0..1.
    const double size = 10 * (1 - 0.7 * age);
    const Colour c = Mix(Hex(0xFFFFFF), Hex(0x3A8CFF), age);
    Glow(cr, 12, 12, size * 0.9, c, 0.9 - 0.5 * age);
    // The inner radius is under a fifth of the outer one, which makes the four tips thin rays.
    StarPath(cr, 12, 12, size, size * 0.18, 4);
    SetColour(cr, c, 1 - 0.45 * age);
    cairo_fill(cr);
  }
}

void DrawIcons(cairo_t* cr) {
  // The order here is the column order of the sheet, top row plain and bottom row lit, so a new
  // glyph in between would shift the later icons. The slash takes the sixth column, at 5 * 64 =
  // 320.
  void (*const glyphs[])(cairo_t*, bool) = {Speaker, Note, Flag, Cross, Tick};
  for (int row = 0; row < 2; ++row) {
    const bool lit = row == 1;
    for (int column = 0; column < 5; ++column) {
      Cell cell(cr, 64 * column, 64 * row, 64, 64);
      IconPlate(cr, lit);
      glyphs[column](cr, lit);
    }
    // The switched-off mark lies over the sound or music icon: a slash and nothing else.
    Cell cell(cr, 320, 64 * row, 64, 64);
    cairo_move_to(cr, 14, 50);
    cairo_line_to(cr, 50, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(0x300808));
    cairo_set_line_width(cr, 9);
    // The path is kept for the second stroke: the 5 wide red line over the 9 wide dark one leaves
    // a 2 pixel dark edge on each side, so the slash stands out from the icon under it.
    cairo_stroke_preserve(cr);
    SetColour(cr, lit ? Hex(0xFF7070) : Hex(0xFF3030));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

}  // namespace qlm::art
