// The menu buttons, the ship-choice panel (plain and highlighted) and its rating bars.
#include <cmath>
#include <string_view>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

const Colour kGlass = Hex(0x0E1828);

// A rounded metal-edged plate; lit plates glow.
void Plate(cairo_t* cr, double x, double y, double w, double h, bool lit) {
  RoundedRect(cr, x, y, w, h, 10);
  FillMetal(cr, y, y + h, lit ? Hex(0x4A6080) : Hex(0x2C3648));
  // The face is inset by 3 on each side, which leaves the metal fill below showing as a rim.
  RoundedRect(cr, x + 3, y + 3, w - 6, h - 6, 8);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Colour top = lit ? Hex(0x1C3A5C) : Hex(0x141E30);
  const Colour bottom = lit ? Hex(0x0E2038) : kGlass;
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A stroke lies half on each side of its path, so the 0.75 inset keeps the 1.5 wide edge of an
  // unlit plate within its box.
  RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, 10);
  SetColour(cr, lit ? Hex(0xB8F0FF) : Hex(0x3A7A9A));
  cairo_set_line_width(cr, lit ? 2 : 1.5);
  cairo_stroke(cr);
}

void Label(cairo_t* cr, double x, double y, double size, std::string_view text, bool lit,
           Align align = Align::kCentre) {
  if (lit)
    GlowText(cr, x, y, size, text, Hex(0xFFFFFF), kNeon, align);
  else
    Text(cr, x, y, size, text, Hex(0x9ADCF0), align);
}

void Button(cairo_t* cr, double y, double h, std::string_view label) {
  // The plate leaves 3 pixels free above and below, and the baseline lies 7 below the middle to
  // centre the capitals' height by eye. For y = 48 and h = 48 the plate runs from 51 to 93 with
  // the baseline at 79.
  Plate(cr, 5, y + 3, 240, h - 6, false);
  Label(cr, 125, y + h / 2 + 7, 20, label, false);
}

// An outline only, so the button under it shows through.
void Frame(cairo_t* cr, double y, Colour c) {
  // The wide, faint pass goes first so that the thin solid line lies on top of its own halo. The
  // outline runs one pixel outside the plate that Button draws in a 48 high row.
  for (double width : {6.0, 2.5}) {
    RoundedRect(cr, 4, y + 2, 242, 44, 11);
    SetColour(cr, c, width > 3 ? 0.35 : 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// dir is 1 to point right and -1 to point left, and (x, y) is the middle: the arrow at x = 49 with
// dir -1 has its tip at 41 and its arms ending at 57.
void Chevron(cairo_t* cr, double x, double y, double dir, bool lit) {
  cairo_move_to(cr, x - 8 * dir, y - 14);
  cairo_line_to(cr, x + 8 * dir, y);
  cairo_line_to(cr, x - 8 * dir, y + 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (lit) {
    // The halo stroke uses up the path, so a copy is put back for the bright stroke that follows
    // the branch.
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, kNeon, 0.4);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
  }
  SetColour(cr, lit ? Hex(0xFFFFFF) : Hex(0x9ADCF0));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// The plain and lit panels share this one layout, and lit only changes the plates, arrows and
// launch label, so the two pictures line up exactly.
void DrawPanel(cairo_t* cr, bool lit) {
  // With a 2 wide outline centred on it, this box fills 400 x 300 exactly.
  RoundedRect(cr, 1, 1, 398, 298, 14);
  SetColour(cr, Hex(0x0A1220));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x3A6A88));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Name row: the game writes the pilot's name at (10, 10), and the name box covers
  // (10, 10)-(390, 45) while it is open, so the row carries no label that it would cut.
  Plate(cr, 3, 3, 394, 49, lit);
  // Previous and next arrows.
  Plate(cr, 4, 125, 90, 55, lit);
  // The arrow sits at the middle of its plate: 4 + 90 / 2 = 49 and 125 + 55 / 2 = 152.5. Move both
  // together.
  Chevron(cr, 49, 152.5, -1, lit);
  Plate(cr, 102, 125, 90, 55, lit);
  Chevron(cr, 147, 152.5, 1, lit);
  // Grooves of the three rating bars.
  cairo_rectangle(cr, 5, 188, 180, 49);
  SetColour(cr, Hex(0x1A2638));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Each groove is 176 x 15, the size of one bar in DrawRatingBars. The three end at y = 235 and
    // leave a 2 pixel border of the lighter box all round.
    cairo_rectangle(cr, 7, 190 + 15 * i, 176, 15);
    SetColour(cr, Hex(0x0C1422));
    cairo_fill(cr);
  }
  // The hangar bay where the ship picture breathes.
  RoundedRect(cr, 202, 56, 194, 188, 10);
  SetColour(cr, Hex(0x0C1626));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x2A5A78));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  RoundedRect(cr, 203, 57, 192, 186, 10);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Hex(0x14283C));
  // Both directions go into one path with a single stroke, so the crossings are no brighter than
  // the lines. The clip trims the ends to the rounded bay.
  for (int i = 0; i < 12; ++i) {
    cairo_move_to(cr, 206 + 16 * i, 57);
    cairo_line_to(cr, 206 + 16 * i, 243);
    cairo_move_to(cr, 203, 60 + 16 * i);
    cairo_line_to(cr, 395, 60 + 16 * i);
  }
  cairo_stroke(cr);
  Glow(cr, 299, 150, 80, Hex(0x2A6AA0), 0.35);
  cairo_restore(cr);
  // Launch row.
  Plate(cr, 3, 248, 394, 49, lit);
  Label(cr, 200, 281, 26, "launch", lit);
}

}  // namespace

void DrawButtons(cairo_t* cr) {
  constexpr std::string_view kLabels[] = {"start",     "ranking",          "credits",       "quit",
                                          "3 minutes", "all you can kill", "exterminate 30"};
  // Seven rows of 48 end at 336, where the back button starts. That one is 47 high and ends at
  // 383, just before the first frame's row at 384.
  for (int i = 0; i < 7; ++i) Button(cr, 48 * i, 48, kLabels[i]);
  Button(cr, 336, 47, "back");
  Frame(cr, 384, Hex(0x8CF0FF));
  Frame(cr, 432, Hex(0xFFC84A));
}

void DrawShipPanel(cairo_t* cr) { DrawPanel(cr, false); }

void DrawShipPanelLit(cairo_t* cr) { DrawPanel(cr, true); }

void DrawRatingBars(cairo_t* cr) {
  constexpr std::string_view kNames[] = {"speed", "shield", "fire rate"};
  const Colour colours[] = {Hex(0x3AC8FF), Hex(0x3AFF8A), Hex(0xFF8A3A)};
  for (int i = 0; i < 3; ++i) {
    Cell cell(cr, 0, 15 * i, 176, 15);
    // The gradient spans the full 176 pixels in the cell's own coordinates, so each bar grows from
    // dim at the left to full colour at the right.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 176, 0);
    const Colour dim = Scale(colours[i], 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, dim.r, dim.g, dim.b);
    cairo_pattern_add_color_stop_rgb(p, 1, colours[i].r, colours[i].g, colours[i].b);
    cairo_rectangle(cr, 0, 1, 176, 13);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 1, 176, 4);
    SetColour(cr, Hex(0xFFFFFF), 0.25);
    cairo_fill(cr);
    // Segment notches every 6 pixels keep the bar readable at any length.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Thirteen notches, from x = 101 to 173, leave the left part with the name unbroken.
    // Antialiasing is off so that each one is a crisp single column.
    for (int x = 101; x < 176; x += 6) {
      cairo_rectangle(cr, x, 1, 1, 13);
      SetColour(cr, Scale(colours[i], 0.2));
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // The dark copy goes first, one pixel right and down, as a shadow that keeps the name legible
    // on the bright bar.
    Text(cr, 6, 12.5, 10, kNames[i], Hex(0x08101A));
    Text(cr, 5, 11.5, 10, kNames[i], Hex(0xF0F8FF));
  }
}

}  // namespace qlm::art
