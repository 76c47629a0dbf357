// The cockpit display: radar frame, speedometer, LED digits and the instrument panel.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

const Colour kLed = Hex(0x46FFD2);
const Colour kLedOff = Hex(0x0E2A26);
const Colour kFace = Hex(0x0B1420);
const Colour kFrame = Hex(0x5C687C);
const Colour kLabelColour = Hex(0x5AD8FF);

// Seven segments a..g in a box of w x h with stroke thickness t.
void SevenSegment(cairo_t* cr, double x, double y, double w, double h, double t, int digit) {
  static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                  0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const double mid = y + h / 2;
  struct Seg {
    double x0, y0, x1, y1;
  };
  const Seg segs[7] = {
      {x + t, y, x + w - t, y},                // a: top
      {x + w, y + t, x + w, mid - t / 2},      // b: upper right
      {x + w, mid + t / 2, x + w, y + h - t},  // c: lower right
      {x + t, y + h, x + w - t, y + h},        // d: bottom
      {x, mid + t / 2, x, y + h - t},          // e: lower left
      {x, y + t, x, mid - t / 2},              // f: upper left
      {x + t, mid, x + w - t, mid},            // g: middle
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, t);
  for (int lit = 0; lit < 2; ++lit) {
    for (int s = 0; s < 7; ++s) {
      const bool on = kSegments[digit] >> s & 1;
      if (on != (lit == 1)) continue;
      cairo_move_to(cr, segs[s].x0, segs[s].y0);
      cairo_line_to(cr, segs[s].x1, segs[s].y1);
      SetColour(cr, on ? kLed : kLedOff);
      cairo_stroke(cr);
      if (on)
        Glow(cr, (segs[s].x0 + segs[s].x1) / 2, (segs[s].y0 + segs[s].y1) / 2, t * 2.2, kLed, 0.25);
    }
  }
}

// A recessed dark window with a thin bright lower edge.
void Window(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x - 1, y - 1, w + 2, h + 2);
  SetColour(cr, Hex(0x1A2230));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, Hex(0x0A1614));
  cairo_fill(cr);
  cairo_move_to(cr, x - 1, y + h + 1.5);
  cairo_line_to(cr, x + w + 1, y + h + 1.5);
  SetColour(cr, Hex(0x8A98B0));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Screw(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 2.2, 0, 2 * pi);
  FillMetal(cr, y - 2.2, y + 2.2, Hex(0x9AA4B4));
  cairo_move_to(cr, x - 1.5, y - 1.5);
  cairo_line_to(cr, x + 1.5, y + 1.5);
  SetColour(cr, Hex(0x2A3040));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

}  // namespace

void DrawRadar(cairo_t* cr) {
  // A solid bezel around a see-through map, so the alien dots drawn under it show.
  cairo_rectangle(cr, 0, 0, 216, 216);
  cairo_rectangle(cr, 8, 8, 200, 200);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillMetal(cr, 0, 216, kFrame);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, 7.5, 7.5, 201, 201);
  SetColour(cr, kLabelColour, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {4.0, 212.0})
    for (double y : {4.0, 212.0}) Screw(cr, x, y);
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  SetColour(cr, Hex(0x12382E));
  for (int i = 1; i < 5; ++i) {
    cairo_rectangle(cr, 8 + 40 * i, 9, 1, 198);
    cairo_rectangle(cr, 9, 8 + 40 * i, 198, 1);
  }
  cairo_fill(cr);
  SetColour(cr, Hex(0x2A7A64));
  for (int i = 0; i <= 20; ++i) {
    const int p = 8 + 10 * i;
    cairo_rectangle(cr, p, 8, 1, i % 5 == 0 ? 5 : 2);
    cairo_rectangle(cr, p, 203 + (i % 5 == 0 ? 0 : 3), 1, i % 5 == 0 ? 5 : 2);
    cairo_rectangle(cr, 8, p, i % 5 == 0 ? 5 : 2, 1);
    cairo_rectangle(cr, 203 + (i % 5 == 0 ? 0 : 3), p, i % 5 == 0 ? 5 : 2, 1);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSpeedo(cairo_t* cr) {
  {
    Cell dial(cr, 0, 0, 64, 64);
    cairo_rectangle(cr, 0, 0, 64, 64);
    FillMetal(cr, 0, 64, kFrame);
    cairo_rectangle(cr, 1, 16, 63, 48);
    SetColour(cr, kFace);
    cairo_fill(cr);
    Text(cr, 32, 12, 10, "speed", kLabelColour, Align::kCentre);
    // The speed readout's last digit lies over the face's left ten columns: the scale keeps
    // to the right of them, its short marks on the right edge.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int i = 0; i < 12; ++i) {
      const bool long_mark = i % 3 == 0;
      cairo_rectangle(cr, long_mark ? 11 : 57, 63 - 4 * i, long_mark ? 53 : 7, 1);
      SetColour(cr, long_mark ? Hex(0x1E3448) : Hex(0x2A4860));
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 1, 15, 63, 1);  // the label's lower edge, the top of the scale
    SetColour(cr, Hex(0x1E3448));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The bar, green at the bottom to red at the top, in segments that let the dial show.
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int y = 16; y < 64; y += 4) {
    const double t = (63 - y) / 47.0;
    const Colour c = t < 0.5 ? Mix(Hex(0x30FF40), Hex(0xFFE030), t * 2)
                             : Mix(Hex(0xFFE030), Hex(0xFF2020), (t - 0.5) * 2);
    cairo_rectangle(cr, 65, y, 63, 3);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_rectangle(cr, 65, y, 63, 1);
    SetColour(cr, Mix(c, Hex(0xFFFFFF), 0.5));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawDigits(cairo_t* cr) {
  for (int d = 0; d < 10; ++d) {
    SevenSegment(cr, 20 * d + 4, 3, 12, 26, 2.6, d);
    SevenSegment(cr, 10 * d + 2, 33.5, 6, 12.5, 1.4, d);
  }
  // The separator between minutes, seconds and hundredths.
  for (double y : {37.5, 43.5}) {
    cairo_arc(cr, 105, y, 1.2, 0, 2 * pi);
    SetColour(cr, kLed);
    cairo_fill(cr);
  }
}

void DrawPanel(cairo_t* cr) {
  {
    Cell panel(cr, 0, 0, 424, 80);
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 290, 14);
    cairo_line_to(cr, 306, 24);
    cairo_line_to(cr, 404, 24);
    cairo_line_to(cr, 424, 44);
    cairo_line_to(cr, 424, 80);
    cairo_line_to(cr, 0, 80);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    FillMetal(cr, 14, 80, Hex(0x3A4456));
    cairo_append_path(cr, outline);
    SetColour(cr, kLabelColour, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
    cairo_rectangle(cr, 6, 20, 276, 52);
    SetColour(cr, Hex(0x1A2232));
    cairo_fill(cr);
    Text(cr, 16, 41, 10, "score", kLabelColour);
    Text(cr, 112, 41, 10, "time", kLabelColour);
    Text(cr, 228, 41, 10, "kills", kLabelColour);
    Window(cr, 16, 45, 80, 16);
    Window(cr, 112, 45, 80, 16);
    Window(cr, 228, 45, 40, 16);
    // The socket for the emblem piece.
    RoundedRect(cr, 326, 29, 60, 42, 4);
    SetColour(cr, Hex(0x141A26));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      RoundedRect(cr, 296 + 6 * i, 36, 3, 28, 1.5);
      SetColour(cr, Hex(0x121822));
      cairo_fill(cr);
    }
    for (double x : {400.0, 410.0}) Screw(cr, x, 66);
    Screw(cr, 300, 72);
  }
  Cell piece(cr, 425, 30, 58, 40);
  RoundedRect(cr, 1, 1, 56, 38, 4);
  FillMetal(cr, 0, 40, Hex(0x4A5468));
  RoundedRect(cr, 1, 1, 56, 38, 4);
  SetColour(cr, kLabelColour);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Glow(cr, 29, 20, 18, Hex(0x3AA8FF), 0.5);
  cairo_arc(cr, 29, 20, 11, 0, 2 * pi);
  SetColour(cr, Hex(0x0C1828));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x8CE8FF));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  GlowText(cr, 29, 26, 16, "Q", Hex(0xE8FAFF), Hex(0x3AA8FF), Align::kCentre);
}

}  // namespace qlm::art
