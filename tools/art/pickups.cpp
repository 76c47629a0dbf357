// The pick-ups: the invulnerability orb, first aid, turbo and the weapon-upgrade missile.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {

void DrawGodmodeOrb(cairo_t* cr) {
  // Eight frames; the last two cells of the strip stay empty.
  for (int frame = 0; frame < 8; ++frame) {
    Cell cell(cr, 32 * frame, 0, 32, 32);
    // The eight frames cover one full turn, so the step from the last back to the first is as
    // large as the others and the loop has no jump.
    const double phase = 2 * pi * frame / 8;
    const double pulse = 0.5 + 0.5 * std::cos(phase);
    Glow(cr, 16, 16, 15, Hex(0xFFD84A), 0.35 + 0.3 * pulse);
    // The inner circle is off centre, towards the upper left, which makes the flat disc look like
    // a ball lit from that side.
    cairo_pattern_t* p = cairo_pattern_create_radial(13, 12, 1, 16, 16, 10);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.78, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.3, 0.05);
    cairo_arc(cr, 16, 16, 10, 0, 2 * pi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A shield crest on the orb.
    cairo_move_to(cr, 16, 10);
    cairo_line_to(cr, 21, 12);
    cairo_curve_to(cr, 21, 18, 18, 21, 16, 22);
    cairo_curve_to(cr, 14, 21, 11, 18, 11, 12);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x5A3008));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Two sparks orbit the orb once every eight frames.
    for (int i = 0; i < 2; ++i) {
      // The sparks stay half a turn apart, and the 0.45 squeezes their circle into a flat ellipse.
      // At frame 2 they stand at about (16, 21.2) and (16, 10.8). Both are painted after the orb,
      // so they pass in front of it all the way round.
      const double a = phase + i * pi;
      Glow(cr, 16 + 11.5 * std::cos(a), 16 + 11.5 * std::sin(a) * 0.45, 3, Hex(0xFFFFFF), 1);
    }
  }
}

void DrawFirstAidAndTurbo(cairo_t* cr) {
  for (int frame = 0; frame < 9; ++frame) {
    // A sine, not a cosine: no two of the nine frames share a brightness.
    const double pulse = 0.5 + 0.5 * std::sin(2 * pi * frame / 9);
    {
      // The braces end this cell before the next one starts. If both were alive, the offsets would
      // add up and the clips would have no area in common.
      Cell cell(cr, 32 * frame, 0, 32, 32);
      Glow(cr, 16, 16, 15, Hex(0xFF3A3A), 0.3 + 0.4 * pulse);
      RoundedRect(cr, 4, 4, 24, 24, 5);
      SetColour(cr, Hex(0xF2F4F8));
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x8A96A8));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // Only the thickness of the cross pulses, from 7 to 8.6 pixels; its length stays 16. Both
      // bars run the same way round, so under cairo's default winding rule their overlap is
      // filled, not cut out.
      const double arm = 3.5 + 0.8 * pulse;
      cairo_rectangle(cr, 16 - arm, 8, 2 * arm, 16);
      cairo_rectangle(cr, 8, 16 - arm, 16, 2 * arm);
      SetColour(cr, Mix(Hex(0xC81818), Hex(0xFF4A3A), pulse));
      cairo_fill(cr);
    }
    {
      Cell cell(cr, 32 * frame, 32, 32, 32);
      Glow(cr, 16, 16, 15, Hex(0xFF8A20), 0.3 + 0.3 * pulse);
      // Three chevrons light up one after another, pointing forward.
      for (int i = 0; i < 3; ++i) {
        const double x = 7 + i * 7;
        // Chevron i is lit in frames 3i to 3i + 2, so the middle one is lit in 3, 4 and 5. The + 3
        // keeps the value positive: fmod keeps the sign, so at frame 0 the last chevron would give
        // -2 and wrongly count as lit.
        const double lit = std::fmod(frame / 3.0 - i + 3, 3.0) < 1 ? 1 : 0.45;
        cairo_move_to(cr, x, 7);
        cairo_line_to(cr, x + 7, 16);
        cairo_line_to(cr, x, 25);
        SetColour(cr, Mix(Hex(0xFF5A10), Hex(0xFFF0A0), lit * 0.8), 0.4 + 0.6 * lit);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    }
  }
}

void DrawRocket(cairo_t* cr) {
  for (int frame = 0; frame < 15; ++frame) {
    Cell cell(cr, 32 * frame, 0, 32, 32);
    Glow(cr, 16, 16, 15, Hex(0x50A0FF), 0.3);
    // The origin moves to the middle of the cell before the turn, so the missile spins on the
    // spot, 24 degrees per frame. Its parts reach at most 16 from there and are never cut by the
    // cell's clip, and the cell's restore undoes both changes.
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, 2 * pi * frame / 15);
    Glow(cr, -11, 0, 5, Hex(0xFFB040), 0.9);
    // Fins, body and warhead.
    for (double side : {1.0, -1.0}) {
      cairo_move_to(cr, -5, 0);
      cairo_line_to(cr, -10, side * 7);
      cairo_line_to(cr, -11, side * 7);
      cairo_line_to(cr, -10, 0);
      cairo_close_path(cr);
      SetColour(cr, Hex(0xE03030));
      cairo_fill(cr);
    }
    // The body is drawn after the fins, so it covers their roots on the centre line.
    RoundedRect(cr, -10, -3, 16, 6, 2);
    FillMetal(cr, -3, 3, Hex(0xC8D0DA));
    cairo_move_to(cr, 6, -3);
    cairo_curve_to(cr, 10, -3, 12, -1, 13, 0);
    cairo_curve_to(cr, 12, 1, 10, 3, 6, 3);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFF4040));
    cairo_fill(cr);
    cairo_rectangle(cr, -4, -3, 1.5, 6);
    SetColour(cr, Hex(0x2A3A58));
    cairo_fill(cr);
  }
}

}  // namespace qlm::art
