#include "display/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/cp1252.h"

namespace qlm {
namespace {

// 24 points are 32 pixels.
double PixelsOfPoints(int points) { return points * 4.0 / 3.0; }

void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// One-pixel and odd widths sit on pixel centres, even widths on pixel edges, so outlines
// cover whole pixels.
double PenOffset(int width) { return width % 2 == 1 ? 0.5 : 0.0; }

}  // namespace

struct Canvas::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;

  ~Cairo() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    if (regular) cairo_font_face_destroy(regular);
    if (bold) cairo_font_face_destroy(bold);
  }
};

Canvas::Canvas(Surface& surface) : surface_(surface) { Rebind(); }
Canvas::~Canvas() = default;

void Canvas::Rebind() {
  auto cairo = std::make_unique<Cairo>();
  cairo->surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(surface_.data()), CAIRO_FORMAT_RGB16_565,
      surface_.width(), surface_.height(), surface_.stride() * 2);
  cairo->cr = cairo_create(cairo->surface);
  cairo_set_antialias(cairo->cr, CAIRO_ANTIALIAS_NONE);
  cairo->regular = cairo_toy_font_face_create("Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                                              CAIRO_FONT_WEIGHT_NORMAL);
  cairo->bold = cairo_toy_font_face_create("Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                                           CAIRO_FONT_WEIGHT_BOLD);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cairo->cr, options);
  cairo_font_options_destroy(options);
  cairo_ = std::move(cairo);
}

void Canvas::Begin() { cairo_surface_mark_dirty(cairo_->surface); }
void Canvas::End() { cairo_surface_flush(cairo_->surface); }

void Canvas::TextOut(int x, int y, std::string_view cp1252) {
  cairo_t* cr = cairo_->cr;
  // The glyphs as UTF-8 in a fixed buffer: a frame's texts need no allocation.
  std::array<char, 512> utf8{};
  std::size_t used = 0;
  for (char byte : cp1252) {
    const char32_t ch = Cp1252Glyph(static_cast<uint8_t>(byte));
    char encoded[4];
    std::size_t n = ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
    if (n == 1) {
      encoded[0] = static_cast<char>(ch);
    } else if (n == 2) {
      encoded[0] = static_cast<char>(0xC0 | (ch >> 6));
      encoded[1] = static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      encoded[0] = static_cast<char>(0xE0 | (ch >> 12));
      encoded[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      encoded[2] = static_cast<char>(0x80 | (ch & 0x3F));
    }
    if (used + n >= utf8.size()) break;
    std::copy_n(encoded, n, utf8.begin() + static_cast<std::ptrdiff_t>(used));
    used += n;
  }
  utf8[used] = '\0';

  cairo_set_font_face(cr, settings_.font_bold ? cairo_->bold : cairo_->regular);
  cairo_set_font_size(cr, PixelsOfPoints(settings_.font_size));
  cairo_font_extents_t font{};
  cairo_font_extents(cr, &font);
  if (settings_.brush_solid) {
    cairo_text_extents_t text{};
    cairo_text_extents(cr, utf8.data(), &text);
    SetColour(cr, settings_.brush_colour);
    cairo_rectangle(cr, x, y, std::ceil(text.x_advance), std::ceil(font.height));
    cairo_fill(cr);
  }
  SetColour(cr, settings_.font_colour);
  cairo_move_to(cr, x, y + std::round(font.ascent));
  cairo_show_text(cr, utf8.data());
  cairo_new_path(cr);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  cairo_t* cr = cairo_->cr;
  if (settings_.brush_solid) {
    SetColour(cr, settings_.brush_colour);
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(cr);
  }
  const int width = std::max(settings_.pen_width, 1);
  const double o = PenOffset(width);
  cairo_rectangle(cr, x1 + o, y1 + o, x2 - x1 - 2 * o, y2 - y1 - 2 * o);
  SetColour(cr, settings_.pen_colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  cairo_t* cr = cairo_->cr;
  const int width = std::max(settings_.pen_width, 1);
  const double o = PenOffset(width);
  const double rx = (x2 - x1) / 2.0 - o, ry = (y2 - y1) / 2.0 - o;
  auto path = [&] {
    cairo_save(cr);
    cairo_translate(cr, (x1 + x2) / 2.0, (y1 + y2) / 2.0);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    cairo_restore(cr);
  };
  if (settings_.brush_solid) {
    path();
    SetColour(cr, settings_.brush_colour);
    cairo_fill(cr);
  }
  path();
  SetColour(cr, settings_.pen_colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Canvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  cairo_t* cr = cairo_->cr;
  const int width = std::max(settings_.pen_width, 1);
  auto path = [&] {
    for (const TPoint& p : points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    cairo_close_path(cr);
  };
  if (settings_.brush_solid) {
    path();
    SetColour(cr, settings_.brush_colour);
    cairo_fill(cr);
  }
  path();
  SetColour(cr, settings_.pen_colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Canvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  cairo_t* cr = cairo_->cr;
  for (const TPoint& p : points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
  SetColour(cr, settings_.pen_colour);
  cairo_set_line_width(cr, std::max(settings_.pen_width, 1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

Canvas& SurfaceCanvas(Surface& surface) {
  Canvas& canvas = surface.canvas();
  canvas.Begin();
  return canvas;
}

void ReleaseCanvas(Canvas& canvas) { canvas.End(); }

}  // namespace qlm
