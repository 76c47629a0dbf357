// The canvas's shapes, drawn by cairo and kept as masks. cairo draws every ellipse,
// rectangle, polygon or wide line, without anti-aliasing as the canvas always has, into a
// mask of one byte a pixel (far quicker for cairo than 16-bit pixels or one bit a pixel),
// which is kept as runs of covered pixels; drawing the shape, anywhere on any surface, then
// fills the runs in the pen or brush colour and allocates nothing. A small shape is kept
// from its first time on, so the rings of the cockpit allocate in no frame after the one
// that shows them first. Reading a large mask back costs more than drawing the shape
// straight, so a large one is drawn straight the first time and kept only when it comes
// again: the frames of the menus are the same in every frame, the intro's shrinking
// emblems new in every frame. Drawn straight, a polygon's fill is the game's own
// (display/polygon_fill.h), pixel for pixel cairo's, which composites onto 16-bit pixels
// slowly; everything else is cairo's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "display/surface.h"

namespace qlm {

// A shape as its bounding box's size and, for polygons and lines, its corners relative to
// the box's top-left corner; where the box lies is not part of the shape.
struct Shape {
  enum class Kind : uint8_t { kEllipse, kRectangle, kPolygon, kPolyline };
  static constexpr std::size_t kMostCorners = 8;

  Kind kind = Kind::kEllipse;
  bool fill = false;  // the brush's part, or else the pen's outline
  int pen_width = 1;  // of the outline
  int width = 0;
  int height = 0;
  uint8_t corners = 0;  // polygons and lines
  // A polygon's corners from this one on (when above 0) are a ring of their own: a ring
  // inside the other is a hole, by the even-odd rule.
  uint8_t second_ring = 0;
  std::array<TPoint, kMostCorners> corner{};
  bool operator==(const Shape&) const = default;
};

// The shape of a box from (x1, y1) to (x2, y2), right and bottom excluded.
Shape BoxShape(Shape::Kind kind, bool fill, int pen_width, int x1, int y1, int x2, int y2);
// The shape through the points, and the top-left corner of their box in `origin`. Polygons
// and lines of more than kMostCorners points are cut to their first kMostCorners.
Shape PathShape(Shape::Kind kind, bool fill, int pen_width, std::span<const TPoint> points,
                TPoint& origin);

// The shape drawn by cairo straight onto the surface, with its box's top-left corner at
// `origin`: what a kept mask draws too.
void PaintShape(Surface& surface, TPoint origin, const Shape& shape, Rgb colour);

class ShapeCache {
 public:
  ShapeCache();
  ~ShapeCache();

  // Draws the shape with its box's top-left corner at `origin`, clipped to the surface.
  void Draw(Surface& surface, TPoint origin, const Shape& shape, Rgb colour);

 private:
  struct Mask {
    Shape shape;
    uint64_t hash = 0;
    uint64_t last_use = 0;
    struct Run {
      int32_t from = 0;  // columns of the mask, `to` excluded
      int32_t to = 0;
    };
    int left = 0;  // of the mask, from the box's top-left corner
    int top = 0;
    int height = 0;
    std::vector<Run> runs;            // the covered pixels, row after row
    std::vector<uint32_t> row_start;  // row y's runs are runs[row_start[y], row_start[y + 1])
  };
  static constexpr std::size_t kMostMasks = 96;
  // Masks of up to this many pixels are made at a shape's first time.
  static constexpr int64_t kSmallMask = 72 * 72;
  // Shapes whose mask would cover more pixels are always drawn straight.
  static constexpr int64_t kLargestMask = 1 << 20;
  static constexpr std::size_t kSeenShapes = 64;

  const Mask* Find(const Shape& shape, uint64_t hash);
  const Mask& Make(const Shape& shape, uint64_t hash);
  // True when the shape was drawn once before (of the last kSeenShapes drawn straight).
  bool SeenBefore(uint64_t hash);

  std::vector<Mask> masks_;  // the least recently used one makes room for a new shape
  uint64_t uses_ = 0;
  std::array<uint64_t, kSeenShapes> seen_{};
  std::size_t next_seen_ = 0;
  // Where cairo draws a new mask; all zero between uses, and grown only for a larger shape.
  std::vector<uint8_t> coverage_;
};

}  // namespace qlm
