// The small drawing kit every picture family shares: colours, a seeded generator, pictures
// drawn with their own alpha and flattened over black, and a few cairo shapes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

namespace qlm::art {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Colour Hex(uint32_t rrggbb) {
  return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}
Colour Mix(Colour a, Colour b, double t);

// The neon accent that ties the interface together.
inline constexpr Colour kNeon = Hex(0x4CD8FF);
Colour Scale(Colour c, double k);

// A fixed-seed generator, so every run draws the same pictures.
class Rng {
 public:
  // An odd state: xorshift would stay at zero forever.
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u | 1) {}
  uint32_t Next();
  double Uniform(double lo, double hi);

 private:
  uint32_t state_;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB picture to draw into.
SurfacePtr NewPicture(int width, int height);
// The picture over black as RGB24. A mostly see-through pixel that is faint is cleared to
// exact black (transparent); a mostly opaque one that would turn black in 16 bits is lifted to
// a visible dark grey.
SurfacePtr Flatten(cairo_surface_t* picture);

// Saves the state, moves the origin to (x, y) and clips to w x h; restores when it ends.
class Cell {
 public:
  Cell(cairo_t* cr, double x, double y, double w, double h);
  ~Cell();
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

 private:
  cairo_t* cr_;
};

void SetColour(cairo_t* cr, Colour c, double alpha = 1);
// A soft round light fading to nothing at the radius.
void Glow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha = 1);
// A round puff, nearly solid to two thirds of its radius, then soft.
void Puff(cairo_t* cr, double x, double y, double radius, Colour c, double alpha = 1);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A star outline path with `points` tips.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
              double turn = 0);
// A jagged bolt from (x0, y0) to (x1, y1): a bright core inside a coloured halo.
void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jag,
          double width, Colour c, int depth = 3);
// A brushed-metal vertical gradient over the current path, filled.
void FillMetal(cairo_t* cr, double y0, double y1, Colour base);

// Every text of the pictures is set in the bold face of this family.
inline constexpr const char* kFontFamily = "Liberation Sans";
// True when fontconfig has the bold face of `family`; without it cairo would quietly draw
// with whatever font the machine offers instead.
bool HasBoldFace(const char* family);

enum class Align { kLeft, kCentre, kRight };
// Bold UI text with its baseline at y.
void Text(cairo_t* cr, double x, double y, double size, std::string_view text, Colour c,
          Align align = Align::kLeft);
// Text with a soft coloured glow behind it.
void GlowText(cairo_t* cr, double x, double y, double size, std::string_view text, Colour c,
              Colour glow, Align align = Align::kLeft);

using std::numbers::pi;

}  // namespace qlm::art
