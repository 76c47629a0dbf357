#include "display/shape_cache.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "display/draw.h"
#include "display/pixels8.h"
#include "display/polygon_fill.h"

namespace qlm {
namespace {

// No shape of the game comes near this; a box set from outside could otherwise ask for a
// mask of gigabytes.
constexpr int kLargestSide = 4096;

// A pen of width 0 draws one-pixel lines.
int PenWidth(int width) { return std::max(width, 1); }

// Lines of odd width run through pixel centres and lines of even width along pixel edges,
// so that a pen covers whole pixels: a one-pixel outline of (x1, y1, x2, y2) lies on columns
// x1 and x2 - 1 and rows y1 and y2 - 1.
double PenOffset(int width) { return PenWidth(width) % 2 ? 0.5 : 0.0; }

// How far past its box the shape's pixels may reach, on every side: half its outline's
// width and two pixels more.
int ShapeMargin(const Shape& shape) { return PenWidth(shape.pen_width) / 2 + 2; }

uint64_t Mix(uint64_t hash, int64_t value) {
  return (hash ^ static_cast<uint64_t>(value)) * 0x100000001B3ull;
}

uint64_t HashOf(const Shape& s) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (int64_t v : {int64_t(s.kind), int64_t(s.fill), int64_t(s.pen_width), int64_t(s.width),
                    int64_t(s.height), int64_t(s.corners), int64_t(s.second_ring)})
    h = Mix(h, v);
  for (int i = 0; i < s.corners; ++i) h = Mix(Mix(h, s.corner[i].x), s.corner[i].y);
  return h;
}

// The path as the canvas has always given it to cairo, its box's top-left corner at (0, 0).
void TracePath(cairo_t* cr, const Shape& s) {
  const double o = PenOffset(s.pen_width);
  switch (s.kind) {
    case Shape::Kind::kEllipse: {
      const double cx = s.width / 2.0, cy = s.height / 2.0;
      const double rx = std::max(cx - o, 0.0), ry = std::max(cy - o, 0.0);
      // Four cubic arcs, the standard close fit of a quarter ellipse.
      constexpr double k = 0.5522847498307936;
      cairo_move_to(cr, cx + rx, cy);
      cairo_curve_to(cr, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
      cairo_curve_to(cr, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
      cairo_curve_to(cr, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
      cairo_curve_to(cr, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
      cairo_close_path(cr);
      break;
    }
    case Shape::Kind::kRectangle:
      if (s.fill)
        cairo_rectangle(cr, 0, 0, s.width, s.height);
      else
        cairo_rectangle(cr, o, o, s.width - 2 * o, s.height - 2 * o);
      break;
    case Shape::Kind::kPolygon:
    case Shape::Kind::kPolyline:
      for (int i = 0; i < s.corners; ++i) {
        if (i > 0 && i == s.second_ring) {
          cairo_close_path(cr);
          cairo_new_sub_path(cr);
        }
        cairo_line_to(cr, s.corner[i].x + o, s.corner[i].y + o);
      }
      if (s.kind == Shape::Kind::kPolygon) cairo_close_path(cr);
      break;
  }
}

}  // namespace

Shape BoxShape(Shape::Kind kind, bool fill, int pen_width, int x1, int y1, int x2, int y2) {
  Shape shape;
  shape.kind = kind;
  shape.fill = fill;
  shape.pen_width = pen_width;
  shape.width = static_cast<int>(std::clamp<int64_t>(int64_t{x2} - x1, 0, INT_MAX));
  shape.height = static_cast<int>(std::clamp<int64_t>(int64_t{y2} - y1, 0, INT_MAX));
  return shape;
}

Shape PathShape(Shape::Kind kind, bool fill, int pen_width, std::span<const TPoint> points,
                TPoint& origin) {
  points = points.first(std::min(points.size(), Shape::kMostCorners));
  Shape shape;
  shape.kind = kind;
  shape.fill = fill;
  shape.pen_width = pen_width;
  if (points.empty()) return shape;
  origin = points[0];
  TPoint far = points[0];
  for (const TPoint& p : points) {
    origin = {std::min(origin.x, p.x), std::min(origin.y, p.y)};
    far = {std::max(far.x, p.x), std::max(far.y, p.y)};
  }
  shape.width = static_cast<int>(std::min<int64_t>(int64_t{far.x} - origin.x, INT_MAX));
  shape.height = static_cast<int>(std::min<int64_t>(int64_t{far.y} - origin.y, INT_MAX));
  shape.corners = static_cast<uint8_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    shape.corner[i] = {static_cast<int32_t>(int64_t{points[i].x} - origin.x),
                       static_cast<int32_t>(int64_t{points[i].y} - origin.y)};
  return shape;
}

namespace {

// Sets up cairo as the canvas always draws: no anti-aliasing, round ends and joins, and the
// even-odd rule.
void PrepareCairo(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void Paint(cairo_t* cr, const Shape& shape) {
  TracePath(cr, shape);
  if (shape.fill) {
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, PenWidth(shape.pen_width));
    cairo_stroke(cr);
  }
}

// One byte a pixel, eight at a time: true when none of the eight is zero.
bool NoByteZero(uint64_t eight) {
  return ((eight - 0x0101010101010101ull) & ~eight & 0x8080808080808080ull) == 0;
}

// The first column from x on (before w) whose coverage is (`lit`) or is not zero; w when
// there is none.
int NextWhere(const uint8_t* row, int x, int w, bool lit) {
  for (; x + 8 <= w; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, row + x, sizeof eight);
    if (lit ? eight != 0 : !NoByteZero(eight)) break;
  }
  while (x < w && (row[x] != 0) != lit) ++x;
  return x;
}

// A run of a kept mask, in line: most are a few pixels (a ring's, a wide frame's sides),
// where a call of FillPixels and its test for a memset cost more than the pixels. A run of
// eight or more ends with a store that overlaps the one before it.
[[gnu::always_inline]] inline void FillRun(uint16_t* pixels, int64_t count, Pixels8 colour) {
  if (count < 8) {
    for (int64_t i = 0; i < count; ++i) pixels[i] = colour[0];
    return;
  }
  for (int64_t i = 0; i + 8 < count; i += 8) StorePixels8(pixels + i, colour);
  StorePixels8(pixels + count - 8, colour);
}

}  // namespace

void PaintShape(Surface& surface, TPoint origin, const Shape& shape, Rgb colour) {
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(surface.data()), CAIRO_FORMAT_RGB16_565, surface.width(),
      surface.height(), surface.stride() * int(sizeof(uint16_t)));
  cairo_t* cr = cairo_create(target);
  PrepareCairo(cr);
  // cairo's own conversion to 16 bits keeps the top bits, as ToRgb565 does.
  cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  cairo_translate(cr, origin.x, origin.y);
  Paint(cr, shape);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
}

ShapeCache::ShapeCache() = default;
ShapeCache::~ShapeCache() = default;

const ShapeCache::Mask* ShapeCache::Find(const Shape& shape, uint64_t hash) {
  ++uses_;
  for (Mask& mask : masks_) {
    if (mask.hash == hash && mask.shape == shape) {
      mask.last_use = uses_;
      return &mask;
    }
  }
  return nullptr;
}

bool ShapeCache::SeenBefore(uint64_t hash) {
  for (uint64_t seen : seen_)
    if (seen == hash) return true;
  seen_[next_seen_] = hash;
  next_seen_ = (next_seen_ + 1) % kSeenShapes;
  return false;
}

const ShapeCache::Mask& ShapeCache::Make(const Shape& shape, uint64_t hash) {
  if (masks_.capacity() < kMostMasks) masks_.reserve(kMostMasks);
  Mask* mask = nullptr;
  if (masks_.size() < kMostMasks) {
    mask = &masks_.emplace_back();
  } else {
    mask = &*std::min_element(masks_.begin(), masks_.end(),
                              [](const Mask& a, const Mask& b) { return a.last_use < b.last_use; });
  }
  const int margin = ShapeMargin(shape);
  mask->shape = shape;
  mask->hash = hash;
  mask->last_use = uses_;
  const int width = shape.width + 2 * margin;
  mask->left = mask->top = -margin;
  mask->height = shape.height + 2 * margin;

  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
  const auto bytes = static_cast<std::size_t>(stride) * mask->height;
  if (coverage_.size() < bytes) coverage_.resize(bytes);
  cairo_surface_t* image = cairo_image_surface_create_for_data(coverage_.data(), CAIRO_FORMAT_A8,
                                                               width, mask->height, stride);
  cairo_t* cr = cairo_create(image);
  PrepareCairo(cr);
  cairo_translate(cr, margin, margin);
  Paint(cr, shape);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  cairo_surface_destroy(image);
  mask->runs.clear();
  mask->row_start.assign(1, 0);
  for (int y = 0; y < mask->height; ++y) {
    uint8_t* row = coverage_.data() + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = NextWhere(row, 0, width, true); x < width;) {
      const int to = NextWhere(row, x, width, false);
      mask->runs.push_back({x, to});
      std::memset(row + x, 0, static_cast<std::size_t>(to - x));  // all zero for the next
      x = NextWhere(row, to, width, true);
    }
    mask->row_start.push_back(static_cast<uint32_t>(mask->runs.size()));
  }
  return *mask;
}

void ShapeCache::Draw(Surface& surface, TPoint origin, const Shape& shape, Rgb rgb) {
  if (shape.width <= 0 || shape.height <= 0) return;
  if (shape.width > kLargestSide || shape.height > kLargestSide) return;
  const int margin = ShapeMargin(shape);
  const int64_t area = (int64_t{shape.width} + 2 * margin) * (int64_t{shape.height} + 2 * margin);
  if (area > kLargestMask) return PaintShape(surface, origin, shape, rgb);
  const uint64_t hash = HashOf(shape);
  const Mask* found = Find(shape, hash);
  if (!found && area > kSmallMask && !SeenBefore(hash)) {
    // cairo's compositing of a large new polygon onto 16-bit pixels costs more than the
    // game's own fill, which puts every pixel where cairo would.
    if (shape.kind == Shape::Kind::kPolygon && shape.fill)
      return FillPolygonRows(surface, origin, shape, ToRgb565(rgb));
    return PaintShape(surface, origin, shape, rgb);
  }
  const Mask& mask = found ? *found : Make(shape, hash);
  const Pixels8 colour = Pixels8{} + ToRgb565(rgb);
  const int64_t left = int64_t{origin.x} + mask.left, top = int64_t{origin.y} + mask.top;
  const int64_t y_from = std::max<int64_t>(top, 0);
  const int64_t y_to = std::min<int64_t>(top + mask.height, surface.height());
  for (int64_t y = y_from; y < y_to; ++y) {
    uint16_t* row = surface.row(static_cast<int>(y));
    const std::size_t first = mask.row_start[y - top], last = mask.row_start[y - top + 1];
    for (std::size_t i = first; i < last; ++i) {
      const int64_t from = std::max<int64_t>(left + mask.runs[i].from, 0);
      const int64_t to = std::min<int64_t>(left + mask.runs[i].to, surface.width());
      if (from < to) FillRun(row + from, to - from, colour);
    }
  }
}

}  // namespace qlm
