/*
 * Draws text, shapes and lines into a surface at once, using whatever the settings hold at the
 * moment of the call. Text takes a glyph set from Glyphs for its size and weight, and DrawText
 * puts it on the surface. Shapes are described as a Shape with an origin and go through Draw to
 * the shape cache, while one-pixel lines skip that cache. Where the brush is solid, its fill comes
 * first, or it would cover the letters or the outline.
 */
#include "display/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "display/canvas_font.h"
#include "display/draw.h"

namespace qlm {
namespace {

// One-pixel lines are stepped straight into the pixels, every step to one of the eight
// neighbours: the lightning's bolts are new in every frame, so there is nothing to keep.
void OnePixelPolyline(Surface& s, std::span<const TPoint> points, uint16_t colour) {
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.row(y)[x] = colour;
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    int x = points[i - 1].x, y = points[i - 1].y;
    const int x2 = points[i].x, y2 = points[i].y;
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    // dy is kept negative, so one sum weighs both axes, and when both tests below pass the step is
    // diagonal. From (0, 0) to (3, 1), dx is 3, dy is -1 and error starts at 2, which plots (0,
    // 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    for (;;) {
      plot(x, y);
      // Tested after plotting, so the end point is drawn and a segment of no length still sets one
      // pixel.
      if (x == x2 && y == y2) break;
      const int twice = 2 * error;
      if (twice >= dy) error += dy, x += sx;
      if (twice <= dx) error += dx, y += sy;
    }
  }
}

}  // namespace

Canvas::Canvas(Surface& surface) : surface_(&surface) {}

Canvas::~Canvas() = default;

void Canvas::TextOut(int x, int y, std::string_view cp1252) {
  if (cp1252.empty()) return;
  DrawText(x, y, Glyphs(settings_.font_size), cp1252);
}

void Canvas::TextOutWithin(int x, int y, int right, std::string_view cp1252) {
  if (cp1252.empty()) return;
  const GlyphSet& fitting = Glyphs(FittingSize(right - x, cp1252));
  // A smaller size stands on the line the font's own would have.
  const int baseline = y + Glyphs(settings_.font_size).ascent;
  // With an ascent of 30 at the full size and 20 at the fitting one, the smaller cell starts 10
  // rows below y.
  DrawText(x, baseline - fitting.ascent, fitting, cp1252);
}

int Canvas::TextWidth(std::string_view cp1252) {
  return qlm::TextWidth(Glyphs(settings_.font_size), cp1252);
}

int Canvas::FittingSize(int room, std::string_view cp1252) {
  const int points = settings_.font_size;
  const auto ink = [&](int size) { return InkRight(Glyphs(size), cp1252); };
  const int full = ink(points);
  // Text without ink fits anywhere, and size 1 cannot shrink. Returning here also keeps a zero
  // divisor out of the guess below and the clamp's upper bound from falling under 1. Otherwise, 24
  // points with 100 pixels of ink and a room of 50 start the search at 12.
  if (full <= room || full == 0 || points <= 1) return points;
  // The ink grows about in step with the size: start from that guess, so only a size or two
  // besides the one kept are rendered, then make sure of it either way.
  int size = std::clamp(points * room / full, 1, points - 1);
  while (size > 1 && ink(size) > room) --size;
  while (size + 1 < points && ink(size + 1) <= room) ++size;
  return size;
}

const GlyphSet& Canvas::Glyphs(int points) {
  if (!glyphs_) glyphs_ = std::make_unique<GlyphCache>(CanvasTypeface());
  return glyphs_->Get(points, settings_.font_bold);
}

void Canvas::DrawText(int x, int y, const GlyphSet& glyphs, std::string_view cp1252) {
  if (settings_.brush_solid)
    FillRect(*surface_, XYWH(x, y, qlm::TextWidth(glyphs, cp1252), glyphs.height),
             ToRgb565(settings_.brush_colour));
  // The cache is used without a check: the glyph set passed in came from Glyphs, which has created
  // it by then.
  glyphs_->Draw(*surface_, x, y, cp1252, glyphs, settings_.font_colour);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  const TPoint origin{x1, y1};
  if (settings_.brush_solid)
    Draw(origin, BoxShape(Shape::Kind::kEllipse, true, settings_.pen_width, x1, y1, x2, y2),
         settings_.brush_colour);
  Draw(origin, BoxShape(Shape::Kind::kEllipse, false, settings_.pen_width, x1, y1, x2, y2),
       settings_.pen_colour);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (settings_.brush_solid)
    FillRect(*surface_, {x1, y1, x2, y2}, ToRgb565(settings_.brush_colour));
  Draw({x1, y1}, BoxShape(Shape::Kind::kRectangle, false, settings_.pen_width, x1, y1, x2, y2),
       settings_.pen_colour);
}

void Canvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  if (settings_.brush_solid) FillPolygon(points, 0);
  OutlinePolygon(points);
}

void Canvas::PolygonWithHole(std::span<const TPoint> outer, std::span<const TPoint> hole) {
  std::array<TPoint, Shape::kMostCorners> rings;
  // The outer ring gets the room first and the hole what is left; corners beyond the array are
  // dropped. An outer ring of 4 and a hole of 3 make 7 corners with the second ring starting at 4,
  // while an empty hole passes 0 for a single ring.
  outer = outer.first(std::min(outer.size(), rings.size()));
  hole = hole.first(std::min(hole.size(), rings.size() - outer.size()));
  if (outer.size() < 2) return;
  std::copy(hole.begin(), hole.end(), std::copy(outer.begin(), outer.end(), rings.begin()));
  if (settings_.brush_solid)
    FillPolygon({rings.data(), outer.size() + hole.size()},
                hole.empty() ? 0 : static_cast<uint8_t>(outer.size()));
  // Each ring on its own: an upright rectangle's outline is a quick one for cairo.
  OutlinePolygon(outer);
  if (hole.size() >= 2) OutlinePolygon(hole);
}

void Canvas::FillPolygon(std::span<const TPoint> points, uint8_t second_ring) {
  TPoint origin;
  Shape fill = PathShape(Shape::Kind::kPolygon, true, settings_.pen_width, points, origin);
  fill.second_ring = second_ring;
  Draw(origin, fill, settings_.brush_colour);
}

void Canvas::OutlinePolygon(std::span<const TPoint> points) {
  TPoint origin;
  const Shape outline =
      PathShape(Shape::Kind::kPolygon, false, settings_.pen_width, points, origin);
  Draw(origin, outline, settings_.pen_colour);
}

void Canvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  // Widths of 0 and below take this path too.
  if (settings_.pen_width <= 1)
    return OnePixelPolyline(*surface_, points, ToRgb565(settings_.pen_colour));
  TPoint origin;
  const Shape line = PathShape(Shape::Kind::kPolyline, false, settings_.pen_width, points, origin);
  Draw(origin, line, settings_.pen_colour);
}

void Canvas::Draw(TPoint origin, const Shape& shape, Rgb colour) {
  if (!shapes_) shapes_ = std::make_unique<ShapeCache>();
  shapes_->Draw(*surface_, origin, shape, colour);
}

Canvas& SurfaceCanvas(Surface& surface) { return surface.canvas(); }

void ReleaseCanvas(Canvas&) {}

}  // namespace qlm
