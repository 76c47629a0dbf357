/*
 * Wraps cairo in the colours, surfaces, soft lights, shapes and lettering that the picture code
 * draws with. Drawing happens on a transparent premultiplied surface, and Flatten then turns it
 * into opaque pixels in which exact black stands for see-through. Some helpers only lay down a
 * path and leave the painting to the caller, while others paint and use up the current path, so it
 * matters what path is pending when they are called. Randomness comes from a generator handed in
 * by reference, so the order of the draws decides the result.
 */
#include "tools/art/kit.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace qlm::art {

// t = 0 gives a and t = 1 gives b. t is not clamped, so a value outside 0..1 runs past the two
// colours.
Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Only the top is capped: brightening stops at 1 in each channel separately, so a strong k can
// shift the hue.
Colour Scale(Colour c, double k) {
  return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)};
}

// Each shift-and-xor step can be undone, so a non-zero state never becomes zero and the result is
// never 0.
uint32_t Rng::Next() {
  // xorshift32: small, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The divisor is 2^32, so the fraction stays above 0 and below 1. Each call moves the state on one
// step, so an added or dropped call changes every later draw from the same generator.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

SurfacePtr NewPicture(int width, int height) {
  return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

namespace {

// Below this brightness a mostly see-through pixel is left out.
constexpr uint32_t kFaintest = 20;

// True when the pixel stays non-zero after truncation to 5-6-5 bits.
bool VisibleIn565(uint32_t rgb) {
  // Keeps the top five, six and five bits of red, green and blue. 0x070307 loses everything, while
  // 0x000400 survives because green keeps one bit more.
  return ((rgb >> 19) & 0x1F) != 0 || ((rgb >> 10) & 0x3F) != 0 || ((rgb >> 3) & 0x1F) != 0;
}

}  // namespace

// Works pixel by pixel. Black at alpha 200 comes out as 0x080808, so it stays solid; a grey of 16
// at alpha 16 is below kFaintest and becomes 0.
SurfacePtr Flatten(cairo_surface_t* picture) {
  // Drawing may still be pending inside cairo, so it must be flushed before the pixels are read
  // directly.
  cairo_surface_flush(picture);
  const int w = cairo_image_surface_get_width(picture);
  const int h = cairo_image_surface_get_height(picture);
  SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
  cairo_surface_flush(out.get());
  // Strides are in bytes and may include padding, so rows are stepped on the byte pointers and
  // only then cast to 32-bit pixels.
  const int in_stride = cairo_image_surface_get_stride(picture);
  const int out_stride = cairo_image_surface_get_stride(out.get());
  const unsigned char* in = cairo_image_surface_get_data(picture);
  unsigned char* dst = cairo_image_surface_get_data(out.get());
  for (int y = 0; y < h; ++y) {
    const auto* src_row = reinterpret_cast<const uint32_t*>(in + y * in_stride);
    auto* dst_row = reinterpret_cast<uint32_t*>(dst + y * out_stride);
    for (int x = 0; x < w; ++x) {
      // Premultiplied colour is already the colour over black.
      const uint32_t argb = src_row[x];
      uint32_t rgb = argb & 0xFFFFFF;
      const bool mostly_opaque = (argb >> 24) >= 128;
      // The faint rim of a glow would cover what lies behind the sprite with a dark halo.
      const uint32_t brightest = std::max({rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF});
      if (!mostly_opaque && brightest < kFaintest) rgb = 0;
      // Runs after the faint test on purpose: a pixel cleared there is not mostly opaque, so it
      // stays 0 here and is not lifted to grey.
      if (!VisibleIn565(rgb)) rgb = mostly_opaque ? 0x080808 : 0;
      dst_row[x] = rgb;
    }
  }
  // Tells cairo that the pixels were changed without its drawing calls.
  cairo_surface_mark_dirty(out.get());
  return out;
}

// The save here is paired with the restore in the destructor, so saves made inside a cell must be
// restored before it ends, and the context must outlive it. The clip can only narrow one already
// in force. A path is not part of cairo's saved state, so one begun before the cell is lost.
Cell::Cell(cairo_t* cr, double x, double y, double w, double h) : cr_(cr) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
}

Cell::~Cell() { cairo_restore(cr_); }

void SetColour(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {

// A soft round blob in c: `alpha` at the centre, `mid_alpha` at `mid` of the radius, clear
// at the rim.
void RadialBlob(cairo_t* cr, double x, double y, double radius, Colour c, double alpha,
                double mid, double mid_alpha) {
  // A shape that has shrunk to nothing draws nothing. Otherwise the arc is added to whatever path
  // is pending, and both would be filled, so callers come with an empty path.
  if (radius <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, mid, c.r, c.g, c.b, mid_alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * pi);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// Drops steeply near the middle: with alpha 1 it is down to 0.45 at 35% of the radius, then fades
// evenly to 0.
void Glow(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
  RadialBlob(cr, x, y, radius, c, alpha, 0.35, alpha * 0.45);
}

void Puff(cairo_t* cr, double x, double y, double radius, Colour c, double alpha) {
  RadialBlob(cr, x, y, radius, c, alpha, 0.6, alpha * 0.8);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corners overlap: a 10 x 4 box asked for 8
  // gets 2.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
  // straight edges come from cairo joining each arc to the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points,
              double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate, pi / points apart, and the -pi / 2 puts the first tip straight
    // up. Four points give eight corners 45 degrees apart.
    const double a = turn + i * pi / points - pi / 2;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace {

void BoltPath(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jag,
              int depth) {
  if (depth == 0) {
    cairo_line_to(cr, x1, y1);
    return;
  }
  // This normal is as long as the segment itself, so jag is a share of the length and the kinks
  // shrink with each halving. From (0, 0) to (100, 0) with jag 0.2, the middle moves up to 20 off
  // the line.
  const double nx = -(y1 - y0), ny = x1 - x0;
  const double k = rng.Uniform(-jag, jag);
  const double mx = (x0 + x1) / 2 + nx * k, my = (y0 + y1) / 2 + ny * k;
  // The start point must already be the current point, and the first half must go first to keep
  // the line in order. Depth 3 gives 8 segments from 7 random draws; a negative depth would never
  // end.
  BoltPath(cr, rng, x0, y0, mx, my, jag, depth - 1);
  BoltPath(cr, rng, mx, my, x1, y1, jag, depth - 1);
}

}  // namespace

void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jag,
          double width, Colour c, int depth) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  BoltPath(cr, rng, x0, y0, x1, y1, jag, depth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Stroking uses up the path, and building it again would draw new random kinks, so all three
  // strokes share this copy, widest and faintest first.
  cairo_path_t* path = cairo_copy_path(cr);
  SetColour(cr, c, 0.25);
  cairo_set_line_width(cr, width * 4);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColour(cr, c, 0.8);
  cairo_set_line_width(cr, width * 1.8);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColour(cr, Mix(c, Hex(0xFFFFFF), 0.8));
  cairo_set_line_width(cr, width * 0.7);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

// Uses up the path and leaves the gradient as the source, so callers lay the path again and set a
// colour before drawing on. The light band sits 30% of the way down, with dark at both ends.
void FillMetal(cairo_t* cr, double y0, double y1, Colour base) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  const Colour light = Mix(base, Hex(0xFFFFFF), 0.55);
  const Colour dark = Scale(base, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {

// Measures with the font now selected, so SelectFont has to run first. A 40 wide text at x = 200
// starts at 180 when centred and at 160 when right-aligned.
double AlignedX(cairo_t* cr, double x, std::string_view text, Align align) {
  if (align == Align::kLeft) return x;
  cairo_text_extents_t e;
  cairo_text_extents(cr, std::string(text).c_str(), &e);
  const double width = e.x_advance;
  return align == Align::kCentre ? x - width / 2 : x - width;
}

void SelectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  // No hinting: the glyphs come out the same whatever the machine's font settings say.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

bool HasBoldFace(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
  // Listing, unlike matching, answers only with fonts that fit the pattern.
  FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
  // A null list counts as the font not being there.
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(pattern);
  return found;
}

void Text(cairo_t* cr, double x, double y, double size, std::string_view text, Colour c,
          Align align) {
  cairo_save(cr);
  SelectFont(cr, size);
  cairo_move_to(cr, AlignedX(cr, x, text, align), y);
  SetColour(cr, c);
  // The current point ends up behind the last glyph and the restore does not reset it, so start a
  // new path before adding an arc.
  cairo_show_text(cr, std::string(text).c_str());
  cairo_restore(cr);
}

void GlowText(cairo_t* cr, double x, double y, double size, std::string_view text, Colour c,
              Colour glow, Align align) {
  cairo_save(cr);
  SelectFont(cr, size);
  cairo_new_path(cr);
  cairo_move_to(cr, AlignedX(cr, x, text, align), y);
  cairo_text_path(cr, std::string(text).c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The two see-through strokes overlap near the letters, so the glow is stronger there. The path
  // is preserved for the final fill, which covers the inner half of the strokes.
  for (double width : {size * 0.35, size * 0.18}) {
    SetColour(cr, glow, 0.22);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace qlm::art
