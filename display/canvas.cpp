#include "display/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "display/canvas_font.h"

namespace qlm {
namespace {

void SetColour(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// A pen of width 0 draws one-pixel lines.
int PenWidth(const CanvasSettings& s) { return std::max(s.pen_width, 1); }

// Lines of odd width run through pixel centres and lines of even width along pixel edges,
// so that a pen covers whole pixels: a one-pixel outline of (x1, y1, x2, y2) lies on columns
// x1 and x2 - 1 and rows y1 and y2 - 1.
double PenOffset(const CanvasSettings& s) { return PenWidth(s) % 2 ? 0.5 : 0.0; }

}  // namespace

struct Canvas::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  const uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  FontSet fonts;
  std::vector<cairo_glyph_t> glyphs;

  Cairo() { glyphs.reserve(256); }
  ~Cairo() { Unbind(); }

  bool BoundTo(const Surface& s) const {
    return cr && pixels == s.data() && width == s.width() && height == s.height();
  }
  void Bind(Surface& s) {
    Unbind();
    if (s.width() == 0 || s.height() == 0) return;
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(s.data()),
                                                  CAIRO_FORMAT_RGB16_565, s.width(), s.height(),
                                                  s.stride() * int(sizeof(uint16_t)));
    cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return Unbind();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pixels = s.data();
    width = s.width();
    height = s.height();
  }
  void Unbind() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
    pixels = nullptr;
    width = height = 0;
  }
};

Canvas::Canvas(Surface& surface) : surface_(&surface) {}

Canvas::~Canvas() = default;

void Canvas::Rebind() {
  if (cairo_) cairo_->Unbind();
}

Canvas::Cairo* Canvas::Bound() {
  if (!cairo_) cairo_ = std::make_unique<Cairo>();
  if (!cairo_->BoundTo(*surface_)) cairo_->Bind(*surface_);
  return cairo_->cr ? cairo_.get() : nullptr;
}

void Canvas::Begin() {
  if (Cairo* c = Bound()) cairo_surface_mark_dirty(c->surface);
}

void Canvas::End() {
  if (Cairo* c = Bound()) cairo_surface_flush(c->surface);
}

// Strokes the current path with the pen, after filling it with the brush when asked to and
// the brush is solid.
void Canvas::Outline(Cairo& c, bool fill) {
  if (fill && settings_.brush_solid) {
    SetColour(c.cr, settings_.brush_colour);
    cairo_fill_preserve(c.cr);
  }
  SetColour(c.cr, settings_.pen_colour);
  cairo_set_line_width(c.cr, PenWidth(settings_));
  cairo_stroke(c.cr);
}

void Canvas::TextOut(int x, int y, std::string_view cp1252) {
  Cairo* c = Bound();
  if (!c || cp1252.empty()) return;
  const FontAtSize& font = c->fonts.Get(settings_.font_size, settings_.font_bold);
  c->glyphs.resize(cp1252.size());
  double pen_x = x;
  const double baseline = y + font.ascent;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const auto byte = static_cast<uint8_t>(cp1252[i]);
    c->glyphs[i] = {font.glyph[byte], pen_x, baseline};
    pen_x += font.advance[byte];
  }
  if (settings_.brush_solid) {
    SetColour(c->cr, settings_.brush_colour);
    cairo_rectangle(c->cr, x, y, pen_x - x, font.height);
    cairo_fill(c->cr);
  }
  cairo_set_scaled_font(c->cr, font.font);
  SetColour(c->cr, settings_.font_colour);
  cairo_show_glyphs(c->cr, c->glyphs.data(), int(c->glyphs.size()));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Cairo* c = Bound();
  if (!c || x2 <= x1 || y2 <= y1) return;
  const double o = PenOffset(settings_);
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double rx = std::max((x2 - x1) / 2.0 - o, 0.0);
  const double ry = std::max((y2 - y1) / 2.0 - o, 0.0);
  // Four cubic arcs, the standard close fit of a quarter ellipse.
  constexpr double k = 0.5522847498307936;
  cairo_t* cr = c->cr;
  cairo_new_path(cr);
  cairo_move_to(cr, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
  cairo_close_path(cr);
  Outline(*c, true);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Cairo* c = Bound();
  if (!c || x2 <= x1 || y2 <= y1) return;
  const double o = PenOffset(settings_);
  cairo_t* cr = c->cr;
  if (settings_.brush_solid) {
    SetColour(cr, settings_.brush_colour);
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x1 + o, y1 + o, x2 - x1 - 2 * o, y2 - y1 - 2 * o);
  Outline(*c, false);
}

void Canvas::Polygon(std::span<const TPoint> points) {
  Cairo* c = Bound();
  if (!c || points.size() < 2) return;
  const double o = PenOffset(settings_);
  cairo_new_path(c->cr);
  for (const TPoint& p : points) cairo_line_to(c->cr, p.x + o, p.y + o);
  cairo_close_path(c->cr);
  Outline(*c, true);
}

// One-pixel lines are stepped straight into the pixels: cairo's stroker allocates for every
// line, and the lightning draws five polylines in every other frame of flight.
void Canvas::ThinPolyline(Cairo& c, std::span<const TPoint> points) {
  cairo_surface_flush(c.surface);
  const uint16_t colour = ToRgb565(settings_.pen_colour);
  Surface& s = *surface_;
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.row(y)[x] = colour;
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    int x = points[i - 1].x, y = points[i - 1].y;
    const int x2 = points[i].x, y2 = points[i].y;
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
      plot(x, y);
      if (x == x2 && y == y2) break;
      const int twice = 2 * error;
      if (twice >= dy) error += dy, x += sx;
      if (twice <= dx) error += dx, y += sy;
    }
  }
  cairo_surface_mark_dirty(c.surface);
}

void Canvas::Polyline(std::span<const TPoint> points) {
  Cairo* c = Bound();
  if (!c || points.size() < 2) return;
  if (PenWidth(settings_) == 1) return ThinPolyline(*c, points);
  const double o = PenOffset(settings_);
  cairo_new_path(c->cr);
  for (const TPoint& p : points) cairo_line_to(c->cr, p.x + o, p.y + o);
  Outline(*c, false);
}

Canvas& SurfaceCanvas(Surface& surface) {
  Canvas& canvas = surface.canvas();
  canvas.Begin();
  return canvas;
}

void ReleaseCanvas(Canvas& canvas) { canvas.End(); }

}  // namespace qlm
