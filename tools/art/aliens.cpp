// The five alien kinds (more dangerous with rising kind) and the turning asteroid.
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// The iris sits a fifth of the radius towards +x; its edge reaches 0.2 + 0.55 = 0.75 of the
// radius, so it stays within the white.
void Eye(cairo_t* cr, double x, double y, double r, Colour iris) {
  cairo_arc(cr, x, y, r, 0, 2 * pi);
  SetColour(cr, Hex(0xF4F0E0));
  cairo_fill(cr);
  cairo_arc(cr, x + r * 0.2, y, r * 0.55, 0, 2 * pi);
  SetColour(cr, iris);
  cairo_fill(cr);
  Glow(cr, x, y, r * 1.6, iris, 0.35);
}

// The gradient starts from a small circle up and to the left of the centre, which puts the
// highlight there and the dark rim furthest away at the lower right. The context keeps its own
// reference to the pattern, so this function must drop the one it created.
void ShadedBall(cairo_t* cr, double x, double y, double r, Colour c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  const Colour light = Mix(c, Hex(0xFFFFFF), 0.45);
  const Colour dark = Scale(c, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_arc(cr, x, y, r, 0, 2 * pi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Uses up the current path, so a caller that also fills the shape must do that first with
// cairo_fill_preserve. The width and round cap stay set in the context.
void Stroke(cairo_t* cr, Colour c, double width) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Kind 0: a small drifting jelly with waving cilia.
void Jelly(cairo_t* cr, double p) {
  const Colour c = Hex(0x4CEB6A);
  Glow(cr, 0, 0, 22, c, 0.25);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 + p * 0.3;
    // Adding i staggers the bend, so the eight cilia do not sway in step.
    const double bend = std::sin(p * pi + i) * 0.35;
    cairo_move_to(cr, 11 * std::cos(a), 11 * std::sin(a));
    cairo_line_to(cr, 17 * std::cos(a + bend), 17 * std::sin(a + bend));
    Stroke(cr, Scale(c, 0.8), 1.6);
  }
  // Drawn after the cilia to hide their inner ends at radius 11; the ball swells from 11 to 12.5
  // over the phase.
  ShadedBall(cr, 0, 0, 11 + 1.5 * p, c);
  Eye(cr, 1, -1, 4, Hex(0x104020));
}

// Kind 1: an armoured beetle whose mandibles open and close.
void Beetle(cairo_t* cr, double p) {
  const Colour c = Hex(0xF2B233);
  for (int i = -1; i <= 1; ++i) {
    // The middle leg pair swings against the outer two: at p = 0 it is shifted by -2 and they by
    // +2, at p = 1 the other way round. -1 % 2 is -1 in C++, hence the comparison with 0.
    const double swing = (i % 2 == 0 ? 1 : -1) * (p - 0.5) * 4;
    for (double side : {1.0, -1.0}) {
      cairo_move_to(cr, i * 7, side * 9);
      cairo_line_to(cr, i * 7 + swing - 3, side * 18);
      cairo_line_to(cr, i * 7 + swing - 6, side * 20);
      Stroke(cr, Hex(0x8A5A18), 2);
    }
  }
  // Pincers that open and close.
  const double open = 0.2 + p * 0.8;
  // open runs from 0.2 to 1, so the pincers never quite shut: each tip lies 2.1 from the midline
  // at p = 0 and 4.5 at p = 1.
  for (double side : {1.0, -1.0}) {
    cairo_move_to(cr, 12, side * 5);
    cairo_curve_to(cr, 18, side * (7 + 4 * open), 24, side * (6 + 3 * open), 27,
                   side * (1.5 + 3 * open));
    cairo_curve_to(cr, 22, side * (3 + 2 * open), 18, side * 4, 13, side * 2);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFE6A0));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x8A5A18), 0.8);
  }
  cairo_save(cr);
  // Flattens the body alone, from a half-height of 16 to about 12.5; the seam and the eyes come
  // after the restore and keep their shape.
  cairo_scale(cr, 1.0, 0.78);
  ShadedBall(cr, 0, 0, 16, c);
  cairo_restore(cr);
  cairo_move_to(cr, -15, 0);
  cairo_line_to(cr, 8, 0);
  Stroke(cr, Hex(0x5A3A10), 1.4);
  Eye(cr, 11, -4, 2.6, Hex(0xC02020));
  Eye(cr, 11, 4, 2.6, Hex(0xC02020));
}

// Kind 2: a squid with writhing tentacles.
void Squid(cairo_t* cr, double p) {
  const Colour c = Hex(0xA65BFF);
  Glow(cr, 0, 0, 28, c, 0.22);
  for (int i = 0; i < 7; ++i) {
    // The seven tentacles fan from 0.35 pi to 1.65 pi, which leaves the side towards +x bare.
    const double a = pi * 0.35 + i * pi * 1.3 / 6;
    const double w = std::sin(p * 2 * pi * 0.5 + i * 1.3) * 0.5;
    const double cx = std::cos(a), sy = std::sin(a);
    cairo_move_to(cr, 10 * cx, 10 * sy);
    // The control points lean to opposite sides, by w and -w, which gives each tentacle its S
    // shape; the tip follows by half of w.
    cairo_curve_to(cr, 18 * std::cos(a + w), 18 * std::sin(a + w), 22 * std::cos(a - w),
                   22 * std::sin(a - w), 28 * std::cos(a + w * 0.5), 28 * std::sin(a + w * 0.5));
    Stroke(cr, Scale(c, 0.75), 2.6);
  }
  // Covers the tentacle roots: they lie 10 from the origin, so at most 14.5 from this ball's
  // centre.
  ShadedBall(cr, -2, -4, 15, c);
  Eye(cr, -7, -6, 3.6, Hex(0xFFE040));
  Eye(cr, 3, -6, 3.6, Hex(0xFFE040));
}

// Kind 3: a spiked mine-crab with a throbbing core.
void SpikedCrab(cairo_t* cr, double p) {
  const Colour c = Hex(0xE5392E);
  Glow(cr, 0, 0, 30, Hex(0xFF4020), 0.25 + 0.2 * p);
  StarPath(cr, 0, 0, 26, 13, 9, p * pi / 9);
  SetColour(cr, Hex(0x6A1812));
  cairo_fill_preserve(cr);
  Stroke(cr, Hex(0xFF7A50), 1.2);
  ShadedBall(cr, 0, 0, 14, c);
  // The order builds the core: glow over the ball, then the dark pupil over the glow.
  Glow(cr, 0, 0, 9 + 3 * p, Hex(0xFFD040), 0.9);
  cairo_arc(cr, 0, 0, 3.5, 0, 2 * pi);
  SetColour(cr, Hex(0x300806));
  cairo_fill(cr);
}

// Kind 4: the horned overlord, big, spiked and burning.
void Overlord(cairo_t* cr, double p) {
  const Colour c = Hex(0xD01E6A);
  Glow(cr, 0, 0, 32, Hex(0xFF2050), 0.35 + 0.25 * p);
  StarPath(cr, 0, 0, 30, 18, 12, -p * pi / 12);
  SetColour(cr, Hex(0x50081E));
  cairo_fill_preserve(cr);
  Stroke(cr, Hex(0xFF5A8A), 1);
  for (double side : {1.0, -1.0}) {
    // The horn's base points lie within 19 of the origin, so the ball drawn afterwards hides the
    // joint.
    cairo_move_to(cr, -6, side * 14);
    cairo_curve_to(cr, 4, side * 26, 16, side * 26, 24 + 2 * p, side * (16 + 2 * p));
    cairo_curve_to(cr, 14, side * 20, 6, side * 18, 4, side * 10);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xE8D8C0));
    cairo_fill(cr);
  }
  ShadedBall(cr, 0, 0, 19, c);
  // A burning eye slit.
  cairo_save(cr);
  cairo_translate(cr, 6, 0);
  cairo_scale(cr, 1, 0.35 + 0.25 * p);
  // The scale acts while the arc is added to the path, so the ellipse survives the restore. The
  // slit's half-height grows from 2.8 at p = 0 to 4.8 at p = 1.
  cairo_arc(cr, 0, 0, 8, 0, 2 * pi);
  cairo_restore(cr);
  SetColour(cr, Hex(0xFFF2A0));
  cairo_fill(cr);
  Glow(cr, 6, 0, 12, Hex(0xFFB020), 0.8);
  cairo_arc(cr, 7, 0, 2, 0, 2 * pi);
  SetColour(cr, Hex(0x400000));
  cairo_fill(cr);
}

}  // namespace

// Draws around the origin and leaves placing and scaling to the caller. kind indexes the table
// directly and must be 0 to 4; DrawAliens passes phases from 0 to 1.
void DrawAlienKind(cairo_t* cr, int kind, double phase) {
  void (*const kinds[])(cairo_t*, double) = {Jelly, Beetle, Squid, SpikedCrab, Overlord};
  kinds[kind](cr, phase);
}

void DrawAliens(cairo_t* cr) {
  // Shots hit anywhere in the 64-pixel cell, so even the smallest kind fills most of it.
  constexpr double kScale[5] = {1.35, 1.1, 1.05, 1.1, 1.0};
  for (int kind = 0; kind < 5; ++kind) {
    for (int frame = 0; frame < 5; ++frame) {
      Cell cell(cr, 64 * frame, 64 * kind, 64, 64);
      cairo_translate(cr, 32, 32);
      cairo_scale(cr, kScale[kind], kScale[kind]);
      // Five frames give the phases 0, 0.25, 0.5, 0.75 and 1, so both extremes of the movement are
      // drawn.
      DrawAlienKind(cr, kind, frame / 4.0);
    }
  }
}

void DrawAsteroid(cairo_t* cr) {
  // A lumpy outline from a few low waves, craters and speckles fixed to the rock.
  constexpr int kCorners = 48;
  // Every random number is drawn before the frame loop, so all frames show one rock. Adding or
  // reordering a draw changes each value after it.
  Rng rng(77);
  double wave_phase[3];
  for (double& w : wave_phase) w = rng.Uniform(0, 2 * pi);
  double radius[kCorners];
  for (int i = 0; i < kCorners; ++i) {
    const double a = 2 * pi * i / kCorners;
    // Whole numbers of waves (2, 3 and 5) let the outline close without a step. The terms add up
    // to at most 6.3, so the radius stays between 34.7 and 47.3, inside the cell's half-width of
    // 50.
    radius[i] = 41 + 2.5 * std::sin(2 * a + wave_phase[0]) + 1.8 * std::sin(3 * a + wave_phase[1]) +
                1.2 * std::sin(5 * a + wave_phase[2]) + rng.Uniform(-0.8, 0.8);
  }
  struct Spot {
    double angle, distance, size;
  } craters[9], speckles[70];
  // Braces evaluate their initialisers from left to right, so the order of these draws is fixed,
  // unlike that of function arguments.
  for (Spot& c : craters) c = {rng.Uniform(0, 2 * pi), rng.Uniform(4, 30), rng.Uniform(3, 8)};
  for (Spot& s : speckles) s = {rng.Uniform(0, 2 * pi), rng.Uniform(0, 38), rng.Uniform(-1, 1)};

  for (int frame = 0; frame < 20; ++frame) {
    Cell cell(cr, 100 * frame, 0, 100, 100);
    cairo_translate(cr, 50, 50);
    // Each frame turns the rock by 18 degrees; a frame 20 would equal frame 0, so the strip loops
    // smoothly.
    const double turn = 2 * pi * frame / 20;
    cairo_new_path(cr);
    for (int i = 0; i < kCorners; ++i) {
      const double a = turn + 2 * pi * i / kCorners;
      // On an empty path the first cairo_line_to only sets the starting point.
      cairo_line_to(cr, radius[i] * std::cos(a), radius[i] * std::sin(a));
    }
    cairo_close_path(cr);
    // Filling, clipping and stroking each use up the path, so the copy supplies it again for the
    // clip and the final outline.
    cairo_path_t* outline = cairo_copy_path(cr);
    // The light comes from the upper left and stays there while the rock turns.
    cairo_pattern_t* p = cairo_pattern_create_radial(-16, -18, 4, 0, 0, 50);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.66, 0.58, 0.50);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.38, 0.33, 0.29);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.13, 0.11, 0.10);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The clip cuts speckles and craters off at the rock's edge. It is lifted before the outline
    // is stroked, or the outer half of that line would be lost.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    for (const Spot& s : speckles) {
      const double x = s.distance * std::cos(s.angle + turn);
      const double y = s.distance * std::sin(s.angle + turn);
      cairo_arc(cr, x, y, 1.3, 0, 2 * pi);
      // For speckles, size is no radius: its sign picks light or dark and its magnitude the
      // opacity. -0.6 gives a dark speck at 0.21.
      SetColour(cr, s.size > 0 ? Hex(0xC8B8A4) : Hex(0x1E1A16), 0.35 * std::abs(s.size));
      cairo_fill(cr);
    }
    for (const Spot& c : craters) {
      const double x = c.distance * std::cos(c.angle + turn);
      const double y = c.distance * std::sin(c.angle + turn);
      // Lit far rim, shadowed near rim: the bowl faces the light.
      cairo_arc(cr, x + 0.9, y + 0.9, c.size, 0, 2 * pi);
      SetColour(cr, Hex(0xB0A290), 0.5);
      cairo_fill(cr);
      cairo_pattern_t* bowl =
          cairo_pattern_create_linear(x - c.size, y - c.size, x + c.size, y + c.size);
      cairo_pattern_add_color_stop_rgba(bowl, 0, 0.10, 0.08, 0.07, 0.9);
      cairo_pattern_add_color_stop_rgba(bowl, 1, 0.34, 0.29, 0.25, 0.9);
      // Smaller than the light disc and shifted up and left, so a crescent of that disc remains at
      // the lower right. With size 5 the radius is 4.4 and the crescent about 2.6 wide.
      cairo_arc(cr, x - 0.5, y - 0.5, c.size * 0.88, 0, 2 * pi);
      cairo_set_source(cr, bowl);
      cairo_fill(cr);
      cairo_pattern_destroy(bowl);
    }
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    SetColour(cr, Hex(0x1C1714));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
  }
}

}  // namespace qlm::art
