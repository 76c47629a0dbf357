// Text and shapes on a surface, drawn straight into the surface's own pixels: text from the
// glyph cache, shapes from the shape cache (both rendered by cairo on first use, but for a
// large new polygon's fill), one-pixel lines stepped in directly. Nothing is deferred, and nothing allocates once a text size or
// a shape has been drawn. A canvas keeps its settings from one use to the next. Strings are
// Windows-1252 bytes.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/types.h"
#include "display/glyph_cache.h"
#include "display/shape_cache.h"
#include "display/surface.h"

namespace qlm {

struct CanvasSettings {
  Rgb font_colour{0, 0, 0};
  int font_size = 8;  // points; 24 points are 32 pixels
  bool font_bold = true;
  Rgb pen_colour{0, 0, 0};
  int pen_width = 1;  // 0 draws one-pixel lines too
  Rgb brush_colour{255, 255, 255};
  bool brush_solid = false;  // false: shapes are outlines only, text has no background
  bool operator==(const CanvasSettings&) const = default;
};

class Canvas {
 public:
  explicit Canvas(Surface& surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  CanvasSettings& settings() { return settings_; }
  void SetFontColour(Rgb c) { settings_.font_colour = c; }
  void SetFontSize(int points) { settings_.font_size = points; }
  void SetFontBold(bool bold) { settings_.font_bold = bold; }
  void SetPenColour(Rgb c) { settings_.pen_colour = c; }
  void SetPenWidth(int width) { settings_.pen_width = width; }
  void SetBrushColour(Rgb c) { settings_.brush_colour = c; }
  void SetBrushSolid(bool solid) { settings_.brush_solid = solid; }

  // The text's cell has its top-left corner at (x, y).
  void TextOut(int x, int y, std::string_view cp1252);
  // TextOut for a text that must end before the column `right`: in the size FittingSize
  // gives for that room, starting at x on the baseline the font's own size has there.
  void TextOutWithin(int x, int y, int right, std::string_view cp1252);
  // The advance of the text in the current font, in pixels.
  int TextWidth(std::string_view cp1252);
  // The font's size when the text's ink ends within `room` pixels of where the text starts,
  // else the largest smaller size at which it does (1 at the least).
  int FittingSize(int room, std::string_view cp1252);
  // Both take the bounding rectangle, right and bottom excluded.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Polygon(std::span<const TPoint> points);
  // The brush fills `outer` but for `hole`, where what lies under it shows, and the pen
  // outlines both. For a hole inside the polygon and clear of its outline, that is the
  // polygon and then the hole filled in the key colour and outlined, copied keyed.
  void PolygonWithHole(std::span<const TPoint> outer, std::span<const TPoint> hole);
  void Polyline(std::span<const TPoint> points);

  // Called by the surface when its pixels moved (Resize). The canvas reaches the pixels
  // through the surface at every call, so it holds nothing of the old ones.
  void Rebind() {}

 private:
  friend class Surface;  // a moved surface takes its canvas along
  const GlyphSet& Glyphs(int points);
  void DrawText(int x, int y, const GlyphSet& glyphs, std::string_view cp1252);
  void Draw(TPoint origin, const Shape& shape, Rgb colour);
  // The brush's part of the points' polygon, its corners from `second_ring` on (when above
  // 0) a second ring; and the pen's outline of one ring.
  void FillPolygon(std::span<const TPoint> points, uint8_t second_ring);
  void OutlinePolygon(std::span<const TPoint> points);

  Surface* surface_;
  CanvasSettings settings_;
  std::unique_ptr<GlyphCache> glyphs_;  // made for the first text
  std::unique_ptr<ShapeCache> shapes_;  // made for the first shape
};

// The surface's canvas, made on first use.
Canvas& SurfaceCanvas(Surface& surface);
// Ends a use of the canvas. Its drawing is in the pixels already, so the surface can be
// copied again at once.
void ReleaseCanvas(Canvas& canvas);

}  // namespace qlm
