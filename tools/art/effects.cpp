// Sparks, smoke, fire and lightning.
#include <algorithm>
#include <cmath>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

// White-hot at t = 0 through yellow and orange to a dull red at t = 1.
Colour FireColour(double t) {
  // Neighbouring ramps share their end colours, so there is no jump at 0.3 or 0.65; t = 0.475 lies
  // halfway from yellow to orange. Callers keep t within 0 to 1.
  if (t < 0.3) return Mix(Hex(0xFFFFF0), Hex(0xFFE060), t / 0.3);
  if (t < 0.65) return Mix(Hex(0xFFE060), Hex(0xFF7A20), (t - 0.3) / 0.35);
  return Mix(Hex(0xFF7A20), Hex(0x801810), (t - 0.65) / 0.35);
}

}  // namespace

void DrawSparks(cairo_t* cr) {
  // Directions and speeds are drawn once, before the frames, so each spark keeps its course
  // through the strip.
  Rng rng(11);
  double angle[14], speed[14];
  for (int i = 0; i < 14; ++i) {
    angle[i] = 2 * pi * i / 14 + rng.Uniform(-0.2, 0.2);
    speed[i] = rng.Uniform(0.7, 1.0);
  }
  for (int frame = 0; frame < 10; ++frame) {
    Cell cell(cr, 32 * frame, 0, 32, 32);
    cairo_translate(cr, 16, 16);
    const double t = frame / 9.0;
    if (frame == 0) {
      Glow(cr, 0, 0, 15, Hex(0xFFFFFF), 1);
      StarPath(cr, 0, 0, 15, 3, 4, pi / 4);
      SetColour(cr, Hex(0xFFFFFF));
      cairo_fill(cr);
      continue;
    }
    Glow(cr, 0, 0, 10 * (1 - t), FireColour(t), 0.8 * (1 - t));
    for (int i = 0; i < 14; ++i) {
      // The square root makes the sparks burst out fast and then slow down. At speed 1 the head
      // goes from 7 in frame 1 to 15 in the last, just inside the half-cell of 16, while the
      // streak shrinks from about 4.6 to 1.
      const double r1 = 3 + 12 * speed[i] * std::sqrt(t);
      const double r0 = r1 - 4 * (1 - t) - 1;
      cairo_move_to(cr, r0 * std::cos(angle[i]), r0 * std::sin(angle[i]));
      cairo_line_to(cr, r1 * std::cos(angle[i]), r1 * std::sin(angle[i]));
      SetColour(cr, FireColour(t), 1 - t * 0.75);
      cairo_set_line_width(cr, 2 - t);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

void DrawSmoke(cairo_t* cr) {
  Rng rng(23);
  double bx[7], by[7], br[7];
  for (int i = 0; i < 7; ++i) {
    bx[i] = rng.Uniform(-0.5, 0.5);
    by[i] = rng.Uniform(-0.5, 0.5);
    br[i] = rng.Uniform(0.45, 0.7);
  }
  for (int frame = 0; frame < 6; ++frame) {
    Cell cell(cr, 32 * frame, 0, 32, 32);
    cairo_translate(cr, 16, 16);
    const double t = frame / 5.0;
    // The offsets and radii of the blobs are all multiplied by size, so the cloud keeps its shape
    // as it grows from 5 to 14 and thins from 0.95 to 0.25.
    const double size = 5 + 9 * t;
    const double density = 0.95 - 0.7 * t;
    const Colour grey = Mix(Hex(0xB0A8A0), Hex(0x606068), t);
    for (int i = 0; i < 7; ++i)
      Glow(cr, bx[i] * size, by[i] * size, br[i] * size * 1.6, grey, density);
  }
}

void DrawTeleportFlash(cairo_t* cr) {
  for (int frame = 0; frame < 4; ++frame) {
    Cell cell(cr, 64 * frame, 0, 64, 64);
    // A new seed for each frame gives every frame different bolts, yet the same ones on each run.
    Rng rng(100 + frame);
    Glow(cr, 32, 32, 30, Hex(0x40A0FF), 0.35);
    for (int i = 0; i < 6; ++i) {
      const double a = rng.Uniform(0, 2 * pi);
      // The second end lies 1.8 to 3.6 radians further round the same circle, so the ends are at
      // least 40 pixels apart and the bolts cross the middle region instead of hugging the rim.
      const double b = a + rng.Uniform(1.8, 3.6);
      Bolt(cr, rng, 32 + 26 * std::cos(a), 32 + 26 * std::sin(a), 32 + 26 * std::cos(b),
           32 + 26 * std::sin(b), 0.25, 0.9, Hex(0x70D8FF));
    }
    cairo_arc(cr, 32, 32, 27, 0, 2 * pi);
    SetColour(cr, Hex(0xA0E8FF), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void DrawExplosion(cairo_t* cr) {
  Rng rng(31);
  struct Blob {
    double angle, distance, size;
  } blobs[18];
  // &b - blobs is the blob's index: the blobs are spread evenly round the circle, then nudged by
  // up to 0.3 radians.
  for (Blob& b : blobs)
    b = {2 * pi * (&b - blobs) / 18 + rng.Uniform(-0.3, 0.3), rng.Uniform(0.1, 0.6),
         rng.Uniform(0.3, 0.5)};
  struct Ember {
    double angle, speed;
  } embers[16];
  for (Ember& e : embers) e = {rng.Uniform(0, 2 * pi), rng.Uniform(0.6, 1.0)};

  for (int frame = 0; frame < 11; ++frame) {
    Cell cell(cr, 128 * frame, 0, 128, 128);
    cairo_translate(cr, 64, 64);
    if (frame == 0) {
      // The flash: a white-hot core with rays.
      Glow(cr, 0, 0, 60, Hex(0xFFD080), 0.8);
      StarPath(cr, 0, 0, 58, 6, 8, 0.2);
      SetColour(cr, Hex(0xFFF4D0), 0.8);
      cairo_fill(cr);
      Puff(cr, 0, 0, 26, Hex(0xFFFFFF));
      continue;
    }
    const double t = (frame - 1) / 9.0;  // 0 at the first fire frame, 1 at the last
    const double radius = 34 + 24 * std::sqrt(t);
    // Without the max, heat would turn negative from frame 7 on, where t is 6/9.
    const double heat = std::max(0.0, 1 - t * 1.6);  // fire, gone by t = 0.6
    // Smoke builds up until t = 1/3, where it peaks at about 0.73, then thins to 0.2 in the last
    // frame.
    const double smoke = std::min(1.0, t * 3) * (1 - t * 0.8);
    // Smoke goes down first so that the fire covers it while there is heat. Subtracting t * 6 lets
    // it rise, since y grows downwards.
    for (const Blob& b : blobs) {
      const double d = b.distance * radius;
      Puff(cr, d * std::cos(b.angle), d * std::sin(b.angle) - t * 6, b.size * radius * 1.25,
           Mix(Hex(0x6E6054), Hex(0x3E3632), t), 0.85 * smoke);
    }
    Puff(cr, 0, 0, radius * 1.1, FireColour(0.75), heat * 0.7);
    for (const Blob& b : blobs) {
      const double d = b.distance * radius * 0.85;
      Puff(cr, d * std::cos(b.angle), d * std::sin(b.angle), b.size * radius * 1.1,
           FireColour(0.25 + 0.75 * t), heat);
    }
    Puff(cr, 0, 0, radius * 0.5, FireColour(t), heat);
    // Embers fly out and cool.
    for (const Ember& e : embers) {
      // The fastest ember ends at 1.1 times the final radius of 58, or 63.8, so its centre just
      // stays within the half-cell of 64.
      const double d = radius * (0.6 + 0.5 * e.speed * t);
      Glow(cr, d * std::cos(e.angle), d * std::sin(e.angle), 4.5, FireColour(0.2 + 0.8 * t),
           1 - t * 0.9);
    }
    // The shock ring fades through 0.525, 0.35 and 0.175; in frame 4 its opacity would be 0.
    if (frame <= 3) {
      cairo_arc(cr, 0, 0, radius * 1.05, 0, 2 * pi);
      SetColour(cr, Hex(0xFFF0C0), 0.7 * (1 - frame / 4.0));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
}

void DrawDebris(cairo_t* cr) {
  for (int frame = 0; frame < 3; ++frame) {
    Cell cell(cr, 32 * frame, 0, 32, 32);
    Glow(cr, 16, 16, 14, Hex(0xFFA030), 0.7);
    StarPath(cr, 16, 16, 11, 3, 4, frame * pi / 6);
    SetColour(cr, Hex(0xFFF4C0));
    cairo_fill(cr);
    Glow(cr, 16, 16, 5, Hex(0xFFFFFF), 1);
  }
  // The tail: sampled further right as the spark ages, so it dims from left to right.
  Cell tail(cr, 96, 0, 256, 32);
  // Each column is a one-pixel slice through a radial gradient centred on that column, so the tail
  // fades towards top and bottom alike at any x.
  for (int x = 0; x < 256; ++x) {
    // t reaches 1 at x = 130, where strength becomes 0, so the columns from there on are fully
    // transparent. At x = 65 the strength is about 0.41.
    const double t = std::min(1.0, x / 130.0);
    const Colour c = FireColour(0.15 + 0.85 * t);
    const double strength = std::pow(1 - t, 1.3);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + 0.5, 16, 0, x + 0.5, 16, 15);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_rectangle(cr, x, 0, 1, 32);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void DrawIntroLightning(cairo_t* cr) {
  Rng rng(7);
  for (int i = 0; i < 5; ++i) {
    const double x0 = rng.Uniform(60, 580);
    const double x1 = rng.Uniform(40, 600);
    Bolt(cr, rng, x0, 0, x1, rng.Uniform(300, 480), 0.12, 3, Hex(0x8CB8FF), 6);
    for (int j = 0; j < 3; ++j) {
      const double y = rng.Uniform(60, 260);
      // Places the fork on a straight line from the bolt's top to x1 at height 400, a value within
      // the range of end heights, so it starts near the main bolt rather than exactly on it. With
      // x0 = 100, x1 = 300 and y = 200, x is 200.
      const double x = x0 + (x1 - x0) * (y / 400);
      // Drawn one a statement, as GCC drew them: in a call's arguments the order is the
      // compiler's to choose, and clang drew another lightning.
      const double dy = rng.Uniform(60, 160);
      const double dx = rng.Uniform(-160, 160);
      Bolt(cr, rng, x, y, x + dx, y + dy, 0.18, 1.2, Hex(0x8CB8FF), 4);
    }
  }
}

}  // namespace qlm::art
