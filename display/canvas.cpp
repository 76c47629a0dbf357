#include "display/canvas.h"

#include <algorithm>

#include "display/canvas_font.h"
#include "display/draw.h"

namespace qlm {
namespace {

// A pen of width 0 draws one-pixel lines.
int PenWidth(const CanvasSettings& s) { return std::max(s.pen_width, 1); }

// Lines of odd width run through pixel centres and lines of even width along pixel edges,
// so that a pen covers whole pixels: a one-pixel outline of (x1, y1, x2, y2) lies on columns
// x1 and x2 - 1 and rows y1 and y2 - 1.
double PenOffset(const CanvasSettings& s) { return PenWidth(s) % 2 ? 0.5 : 0.0; }

double HalfPen(const CanvasSettings& s) { return PenWidth(s) / 2.0; }

}  // namespace

Canvas::Canvas(Surface& surface) : surface_(&surface) {}

Canvas::~Canvas() = default;

void Canvas::TextOut(int x, int y, std::string_view cp1252) {
  if (cp1252.empty()) return;
  if (!glyphs_) glyphs_ = std::make_unique<GlyphCache>(CanvasTypeface());
  const GlyphSet& glyphs = glyphs_->Get(settings_.font_size, settings_.font_bold);
  if (settings_.brush_solid)
    FillRect(*surface_, XYWH(x, y, TextWidth(glyphs, cp1252), glyphs.height),
             ToRgb565(settings_.brush_colour));
  glyphs_->Draw(*surface_, x, y, cp1252, glyphs, settings_.font_colour);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const double left = x1, top = y1, right = x2, bottom = y2;
  const PointD centre{(left + right) / 2, (top + bottom) / 2};
  const double o = PenOffset(settings_);
  const double rx = std::max((right - left) / 2 - o, 0.0);
  const double ry = std::max((bottom - top) / 2 - o, 0.0);
  if (settings_.brush_solid)
    FillEllipse(*surface_, centre, rx, ry, ToRgb565(settings_.brush_colour));
  StrokeEllipse(*surface_, centre, rx, ry, HalfPen(settings_), ToRgb565(settings_.pen_colour));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (settings_.brush_solid)
    FillRect(*surface_, {x1, y1, x2, y2}, ToRgb565(settings_.brush_colour));
  const double o = PenOffset(settings_);
  const PointD corners[] = {{x1 + o, y1 + o}, {x2 - o, y1 + o}, {x2 - o, y2 - o}, {x1 + o, y2 - o}};
  StrokePath(corners, true);
}

void Canvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  const double o = PenOffset(settings_);
  if (settings_.brush_solid)
    FillPolygon(*surface_, points, o, crossings_, ToRgb565(settings_.brush_colour));
  path_.clear();
  for (const TPoint& p : points) path_.push_back({p.x + o, p.y + o});
  StrokePath(path_, true);
}

void Canvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  if (PenWidth(settings_) == 1)
    return OnePixelPolyline(*surface_, points, ToRgb565(settings_.pen_colour));
  const double o = PenOffset(settings_);
  path_.clear();
  for (const TPoint& p : points) path_.push_back({p.x + o, p.y + o});
  StrokePath(path_, false);
}

void Canvas::StrokePath(std::span<const PointD> corners, bool closed) {
  const uint16_t colour = ToRgb565(settings_.pen_colour);
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    StrokeSegment(*surface_, corners[i], corners[(i + 1) % n], HalfPen(settings_), colour);
}

Canvas& SurfaceCanvas(Surface& surface) { return surface.canvas(); }

void ReleaseCanvas(Canvas&) {}

}  // namespace qlm
