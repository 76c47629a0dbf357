// The player's six ship types: in-flight sprites, presentation pictures and shield gauges.
#include <array>
#include <cmath>
#include <vector>

#include "tools/art/images.h"
#include "tools/art/kit.h"

namespace qlm::art {
namespace {

struct Pt {
  double x;
  double y;
};

// Drawn nose to the right (+x) around the ship's centre, in sprite pixels. Outlines are given
// for the upper half (y <= 0) and mirrored.
struct ShipDesign {
  std::vector<Pt> hull;
  std::vector<Pt> wing;
  Colour accent;
  double hull_offset;   // twin hulls sit at +-hull_offset
  double barrel_start;  // the barrels run from here to the gun port at x = 17
  Pt cockpit;           // centre; y is its half width
  double cockpit_length;
  double engine_x;
  std::vector<double> engine_y;  // upper half, mirrored
};

const std::array<ShipDesign, 6>& Designs() {
  static const std::array<ShipDesign, 6> kDesigns{{
      // A balanced arrow fighter.
      {.hull = {{24, 0}, {14, -4}, {2, -6}, {-14, -6}, {-20, -4}, {-20, 0}},
       .wing = {{8, -5}, {0, -13}, {-4, -18}, {-14, -19}, {-16, -15}, {-12, -5}},
       .accent = Hex(0x3AA8FF),
       .hull_offset = 0,
       .barrel_start = -6,
       .cockpit = {6, 3.2},
       .cockpit_length = 7,
       .engine_x = -20,
       .engine_y = {3}},
      // Heavy and shielded: broad armoured hull, thick wing plates.
      {.hull = {{20, 0}, {17, -6}, {8, -10}, {-10, -11}, {-18, -8}, {-21, 0}},
       .wing = {{8, -9}, {6, -19}, {-2, -22}, {-14, -22}, {-19, -17}, {-16, -9}},
       .accent = Hex(0x39E07A),
       .hull_offset = 0,
       .barrel_start = 0,
       .cockpit = {7, 3.8},
       .cockpit_length = 8,
       .engine_x = -21,
       .engine_y = {5}},
      // Very fast: a needle with swept wings and long gun rails.
      {.hull = {{28, 0}, {14, -3}, {-6, -4.5}, {-18, -3.5}, {-23, 0}},
       .wing = {{2, -4}, {-8, -12}, {-16, -19}, {-22, -21}, {-19, -11}, {-15, -4}},
       .accent = Hex(0xFF5A2A),
       .hull_offset = 0,
       .barrel_start = -12,
       .cockpit = {8, 2.6},
       .cockpit_length = 8,
       .engine_x = -23,
       .engine_y = {2}},
      // The all-rounder: a clean delta.
      {.hull = {{22, 0}, {10, -5}, {-8, -7}, {-18, -5}, {-19, 0}},
       .wing = {{14, -4}, {2, -12}, {-10, -20}, {-18, -20}, {-16, -12}, {-14, -6}},
       .accent = Hex(0xB46BFF),
       .hull_offset = 0,
       .barrel_start = -8,
       .cockpit = {4, 3.4},
       .cockpit_length = 7,
       .engine_x = -19,
       .engine_y = {4}},
      // The slow twin-hull heavyweight: two hulls joined by a bridge.
      {.hull = {{15, 0}, {10, -4}, {-12, -5.5}, {-22, -4}, {-23, 0}},
       .wing = {{6, -12}, {6, 0}, {-14, 0}, {-14, -12}},
       .accent = Hex(0xFFC640),
       .hull_offset = 15,
       .barrel_start = 4,
       .cockpit = {-2, 4},
       .cockpit_length = 9,
       .engine_x = -23,
       .engine_y = {18, 12}},
      // Light and rapid-firing: a small body on straight wings.
      {.hull = {{17, 0}, {9, -4}, {-7, -5}, {-14, -3.5}, {-15, 0}},
       .wing = {{4, -4}, {5, -13}, {3, -18}, {-6, -18}, {-8, -13}, {-9, -4}},
       .accent = Hex(0xC8FF3A),
       .hull_offset = 0,
       .barrel_start = -4,
       .cockpit = {3, 2.8},
       .cockpit_length = 6,
       .engine_x = -15,
       .engine_y = {2}},
  }};
  return kDesigns;
}

void MirroredPath(cairo_t* cr, const std::vector<Pt>& upper, double dy) {
  cairo_new_sub_path(cr);
  for (const Pt& p : upper) cairo_line_to(cr, p.x, p.y + dy);
  for (auto it = upper.rbegin(); it != upper.rend(); ++it) cairo_line_to(cr, it->x, -it->y + dy);
  cairo_close_path(cr);
}

void WingPath(cairo_t* cr, const std::vector<Pt>& wing, double side) {
  cairo_new_sub_path(cr);
  for (const Pt& p : wing) cairo_line_to(cr, p.x, p.y * side);
  cairo_close_path(cr);
}

void WingPaths(cairo_t* cr, const std::vector<Pt>& wing) {
  WingPath(cr, wing, 1);
  WingPath(cr, wing, -1);
}

const Colour kOutline = Hex(0x161C26);
const Colour kSilver = Hex(0xB9C6D6);
const Colour kGunmetal = Hex(0x646E7E);
const Colour kGunmetalLit = Hex(0x8490A4);  // the larger pictures catch more light

// The ship in sprite pixels about the origin; detail adds panel lines and lighting.
void DrawShip(cairo_t* cr, const ShipDesign& d, bool detail) {
  const double half = d.hull_offset;
  // Engine exhaust behind the hull.
  for (double ey : d.engine_y) {
    for (double side : {1.0, -1.0}) {
      Glow(cr, d.engine_x - 2, ey * side, detail ? 9 : 7, Hex(0x4FD8FF), 0.9);
      Glow(cr, d.engine_x - 1, ey * side, 3, Hex(0xFFFFFF), 0.9);
    }
  }
  // Wings, edged in the ship's colour.
  for (double side : {1.0, -1.0}) {
    WingPath(cr, d.wing, side);
    const Colour base = detail ? kGunmetalLit : kGunmetal;
    const Colour root = Mix(base, Hex(0xFFFFFF), 0.25), tip = Scale(base, 0.6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, side * 4, 0, side * 22);
    cairo_pattern_add_color_stop_rgb(p, 0, root.r, root.g, root.b);
    cairo_pattern_add_color_stop_rgb(p, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  WingPaths(cr, d.wing);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double side : {1.0, -1.0}) {
    cairo_move_to(cr, d.wing[0].x, d.wing[0].y * side);
    cairo_line_to(cr, d.wing[1].x, d.wing[1].y * side);
    cairo_line_to(cr, d.wing[2].x, d.wing[2].y * side);
    SetColour(cr, d.accent);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    if (detail) {
      const Pt root{(d.wing.front().x + d.wing.back().x) / 2,
                    (d.wing.front().y + d.wing.back().y) / 2};
      const Pt tip = d.wing[d.wing.size() / 2];
      cairo_move_to(cr, root.x, root.y * side);
      cairo_line_to(cr, tip.x, tip.y * side);
      SetColour(cr, Hex(0x3A4656));
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
    }
  }
  // Gun barrels ending at the gun ports, each on a pod that ties it to the wing.
  for (double side : {1.0, -1.0}) {
    const double y = side * 15;
    RoundedRect(cr, d.barrel_start - 3, y - 3, 10, 6, 2);
    FillMetal(cr, y - 3, y + 3, Hex(0x6E7888));
    RoundedRect(cr, d.barrel_start - 3, y - 3, 10, 6, 2);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, d.barrel_start + 7, y - 1.3, 10 - d.barrel_start, 2.6);
    FillMetal(cr, y - 1.3, y + 1.3, Hex(0x8A94A4));
    Glow(cr, 16.5, y, 2.5, d.accent, 0.9);
  }
  // Hull (or both hulls).
  const std::vector<double> hull_y =
      half > 0 ? std::vector<double>{-half, half} : std::vector<double>{0};
  for (double hy : hull_y) {
    MirroredPath(cr, d.hull, hy);
    FillMetal(cr, hy - 7, hy + 7, kSilver);
    MirroredPath(cr, d.hull, hy);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (detail) {
      cairo_set_line_width(cr, 0.35);
      SetColour(cr, Hex(0x3A4656));
      for (double px : {-12.0, -4.0, 8.0}) {
        cairo_move_to(cr, px, hy - 4);
        cairo_line_to(cr, px, hy + 4);
      }
      cairo_move_to(cr, -16, hy);
      cairo_line_to(cr, d.hull[0].x - 6, hy);
      cairo_stroke(cr);
    }
    // An accent stripe along the spine.
    cairo_move_to(cr, d.hull.back().x + 3, hy);
    cairo_line_to(cr, d.hull.back().x + 9, hy);
    SetColour(cr, d.accent);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The canopy glows in the ship's colour.
  cairo_save(cr);
  cairo_translate(cr, d.cockpit.x, 0);
  cairo_scale(cr, d.cockpit_length / 2, d.cockpit.y);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  cairo_restore(cr);
  cairo_pattern_t* glass =
      cairo_pattern_create_radial(d.cockpit.x + 1, -1, 0, d.cockpit.x, 0, d.cockpit_length / 2);
  const Colour bright = Mix(d.accent, Hex(0xFFFFFF), 0.6);
  const Colour deep = Scale(d.accent, 0.35);
  cairo_pattern_add_color_stop_rgb(glass, 0, bright.r, bright.g, bright.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  if (detail) {
    // Rim light from the upper left.
    MirroredPath(cr, d.hull, hull_y.front());
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, -12, 0, 4);
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 1, 1, 1, 1, 0);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
  }
}

// A flat silhouette of the ship, for the shield gauge.
void DrawSilhouette(cairo_t* cr, const ShipDesign& d, Colour c) {
  WingPaths(cr, d.wing);
  SetColour(cr, Scale(c, 0.6));
  cairo_fill(cr);
  if (d.hull_offset > 0) {
    MirroredPath(cr, d.hull, -d.hull_offset);
    MirroredPath(cr, d.hull, d.hull_offset);
  } else {
    MirroredPath(cr, d.hull, 0);
  }
  SetColour(cr, c);
  cairo_fill(cr);
}

}  // namespace

void DrawShipType(cairo_t* cr, int type, bool detail) { DrawShip(cr, Designs()[type], detail); }

void DrawShipSprites(cairo_t* cr) {
  for (int type = 0; type < 6; ++type) {
    Cell cell(cr, 0, 64 * type, 64, 64);
    cairo_translate(cr, 32, 32);
    DrawShip(cr, Designs()[type], false);
  }
}

void DrawShipPictures(cairo_t* cr) {
  for (int type = 0; type < 6; ++type) {
    Cell cell(cr, 0, 160 * type, 160, 160);
    cairo_translate(cr, 82, 80);
    cairo_rotate(cr, -0.32);
    cairo_scale(cr, 2.3, 2.3);
    DrawShip(cr, Designs()[type], true);
  }
}

void DrawShieldGauges(cairo_t* cr) {
  for (int type = 0; type < 6; ++type) {
    for (int level = 0; level < 8; ++level) {
      Cell cell(cr, 64 * level, 64 * type, 64, 64);
      cairo_translate(cr, 32, 32);
      const double t = level / 7.0;
      const Colour charge = t < 0.5 ? Mix(Hex(0xFF2A2A), Hex(0xFFD23A), t * 2)
                                    : Mix(Hex(0xFFD23A), Hex(0x3AFFD8), (t - 0.5) * 2);
      // Dark face in a metal ring.
      cairo_arc(cr, 0, 0, 30, 0, 2 * pi);
      SetColour(cr, Hex(0x0C1422));
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x6A7688));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      if (level > 0) Glow(cr, 0, 0, 28, charge, 0.12 + 0.25 * t);
      // Seven charge segments around three quarters of the ring.
      for (int i = 0; i < 7; ++i) {
        const double a0 = pi * 0.75 + i * (pi * 1.5 / 7) + 0.05;
        const double a1 = a0 + pi * 1.5 / 7 - 0.1;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 24, a0, a1);
        SetColour(cr, i < level ? charge : Hex(0x243040));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
      }
      cairo_save(cr);
      cairo_scale(cr, 0.62, 0.62);
      DrawSilhouette(cr, Designs()[type], level == 0 ? Hex(0x7A2020) : charge);
      cairo_restore(cr);
    }
  }
}

}  // namespace qlm::art
