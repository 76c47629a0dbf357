#include "display/glyph_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "display/canvas_font.h"

namespace qlm {
namespace {

constexpr int kLane = 8;

// Eight pixels, or their coverages, one per 16-bit lane; and eight coverage bytes. Sixteen of
// each for a pair of lanes.
using Lanes = uint16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(kLane)));
using TwoLanes = uint16_t __attribute__((vector_size(32)));
using TwoBytes = uint8_t __attribute__((vector_size(2 * kLane)));

int WholeLanes(int64_t n) { return static_cast<int>((n + kLane - 1) / kLane * kLane); }

// The blend's helpers are always in line, so how a call would pass 32-byte vectors (which
// GCC warns of at the file's end, on a machine without AVX) never matters.
#pragma GCC diagnostic ignored "-Wpsabi"

// x · y / 255 in every lane, rounded as pixman rounds it.
template <class V>
[[gnu::always_inline]] inline V Mul(const V& x, const V& y) {
  const V t = x * y + 0x80;
  return (t + (t >> 8)) >> 8;
}

// The colour over the pixels with coverages m (0..255), as pixman composites a solid colour
// through an 8-bit mask onto RGB565: each pixel widened to 8 bits a channel, both sides
// scaled and added, and cut back to 5-6-5. The sum never passes 255; coverage 0 gives the
// pixel back and 255 the colour. Kept in line: GCC left it a call per lane, an eighth of
// the blend's instructions.
template <class V>
[[gnu::always_inline]] inline V Over(const V& pixel, const V& m, Rgb colour) {
  const V keep = 255 - m;
  const V r = ((pixel >> 8) & 0xF8) | (pixel >> 13);
  const V g = ((pixel >> 3) & 0xFC) | ((pixel >> 9) & 0x03);
  const V b = ((pixel << 3) & 0xF8) | ((pixel >> 2) & 0x07);
  const V red = Mul(m, V{} + colour.r) + Mul(r, keep);
  const V green = Mul(m, V{} + colour.g) + Mul(g, keep);
  const V blue = Mul(m, V{} + colour.b) + Mul(b, keep);
  return ((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3);
}

// The pixels from `pixels` on under the coverages from `coverage` on, as many as V holds,
// unless all of them are 0. Only `n` of them are read and written.
template <class V, class B>
[[gnu::always_inline]] inline void BlendLanes(uint16_t* pixels, const uint8_t* coverage,
                                              std::size_t n, Rgb colour) {
  B bytes;
  std::memcpy(&bytes, coverage, sizeof bytes);
  std::array<uint64_t, sizeof bytes / sizeof(uint64_t)> words;
  std::memcpy(words.data(), &bytes, sizeof bytes);
  uint64_t any = 0;
  for (const uint64_t word : words) any |= word;
  if (!any) return;
  V lanes{};
  std::memcpy(&lanes, pixels, n * sizeof(uint16_t));
  lanes = Over(lanes, __builtin_convertvector(bytes, V), colour);
  std::memcpy(pixels, &lanes, n * sizeof(uint16_t));
}

// n pixels under coverages that may be read a lane past n: pairs of lanes, which a machine
// with 32-byte vectors blends in one go, then single lanes.
[[gnu::always_inline]] inline void BlendRow(uint16_t* pixels, const uint8_t* coverage, int n,
                                            Rgb colour) {
  int i = 0;
  for (; i + 2 * kLane <= n; i += 2 * kLane)
    BlendLanes<TwoLanes, TwoBytes>(pixels + i, coverage + i, 2 * kLane, colour);
  for (; i < n; i += kLane)
    BlendLanes<Lanes, Bytes>(pixels + i, coverage + i, std::min(n - i, kLane), colour);
}

// to += from with saturation, over n bytes in whole lanes.
void AddCoverage(uint8_t* to, const uint8_t* from, int n) {
  for (int i = 0; i < n; i += kLane) {
    Bytes a, b;
    std::memcpy(&a, to + i, sizeof a);
    std::memcpy(&b, from + i, sizeof b);
    Bytes sum = a + b;
    sum |= (Bytes)(sum < a);  // a lane that wrapped around is full
    std::memcpy(to + i, &sum, sizeof sum);
  }
}

struct Box {
  int64_t left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
  bool Meets(const Box& o) const {
    return !Box{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)}
                .empty();
  }
};

// Calls `glyph(mask, box)` for each glyph of the text that has ink, with its mask's box as
// the text lies with its top-left corner at (x, y).
template <class Glyph>
void ForEachGlyph(const GlyphSet& glyphs, std::string_view cp1252, int64_t x, int64_t y,
                  Glyph glyph) {
  int64_t pen_x = x;
  for (const char c : cp1252) {
    const GlyphMask& mask = glyphs.masks[static_cast<uint8_t>(c)];
    const Box box{pen_x + mask.left, y + glyphs.ascent + mask.top,
                  pen_x + mask.left + mask.stride, y + glyphs.ascent + mask.top + mask.height};
    if (mask.width > 0) glyph(mask, box);
    pen_x += glyphs.advance[static_cast<uint8_t>(c)];
  }
}

Box Union(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr Box kNoInk{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};

// Adds the glyph's rows that lie in `ink` into `coverage`, which holds `ink` with its rows
// `stride` apart.
void AddGlyph(uint8_t* coverage, const Box& ink, int64_t stride, const GlyphSet& glyphs,
              const GlyphMask& mask, const Box& box) {
  for (int64_t row = std::max(box.top, ink.top); row < std::min(box.bottom, ink.bottom); ++row)
    AddCoverage(&coverage[(row - ink.top) * stride + (box.left - ink.left)],
                &glyphs.coverage[mask.offset + (row - box.top) * mask.stride], mask.stride);
}

// The blending is most of a text's cost: a machine with AVX2 takes its own copy of it. Not
// under ThreadSanitizer, whose program crashes in the resolver that chooses the copy, which
// runs before the sanitizer is set up.
#if defined(__SANITIZE_THREAD__)
#define QLM_BLEND_COPIES
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QLM_BLEND_COPIES
#endif
#endif
#ifndef QLM_BLEND_COPIES
#define QLM_BLEND_COPIES __attribute__((target_clones("avx2", "default")))
#endif

// Blends `coverage`, which holds `box` of the surface with its rows `stride` apart, onto the
// part of the surface that box covers.
QLM_BLEND_COPIES void BlendCoverage(
    Surface& surface, const uint8_t* coverage, const Box& box, int64_t stride, Rgb colour) {
  const int64_t top = std::max<int64_t>(box.top, 0);
  const int64_t bottom = std::min<int64_t>(box.bottom, surface.height());
  const int64_t left = std::max<int64_t>(box.left, 0);
  const int64_t right = std::min<int64_t>(box.right, surface.width());
  if (left >= right) return;
  for (int64_t row = top; row < bottom; ++row)
    BlendRow(surface.row(static_cast<int>(row)) + left,
             &coverage[(row - box.top) * stride + (left - box.left)],
             static_cast<int>(right - left), colour);
}

// The glyph alone, rendered by cairo with room around its ink, then cut to the pixels it
// covers.
void RenderMask(cairo_scaled_font_t* font, unsigned long index, GlyphSet& set, GlyphMask& mask) {
  cairo_glyph_t glyph{index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font, &glyph, 1, &ink);
  if (ink.width <= 0 || ink.height <= 0) return;
  const int pad = 2 + set.height / 8;
  const int left = static_cast<int>(std::floor(ink.x_bearing)) - pad;
  const int top = static_cast<int>(std::floor(ink.y_bearing)) - pad;
  const int w = static_cast<int>(std::ceil(ink.x_bearing + ink.width)) + pad - left;
  const int h = static_cast<int>(std::ceil(ink.y_bearing + ink.height)) + pad - top;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(image);
  cairo_set_scaled_font(cr, font);
  cairo_set_source_rgb(cr, 0, 0, 0);
  glyph.x = -left;
  glyph.y = -top;
  cairo_show_glyphs(cr, &glyph, 1);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  const unsigned char* bytes = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const auto at = [&](int x, int y) { return bytes[y * stride + x]; };

  int lit_left = w, lit_top = h, lit_right = 0, lit_bottom = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y)) {
        lit_left = std::min(lit_left, x), lit_top = std::min(lit_top, y);
        lit_right = std::max(lit_right, x + 1), lit_bottom = std::max(lit_bottom, y + 1);
      }
  if (lit_left < lit_right) {
    mask = {left + lit_left,
            top + lit_top,
            lit_right - lit_left,
            lit_bottom - lit_top,
            WholeLanes(lit_right - lit_left),
            set.coverage.size()};
    for (int y = lit_top; y < lit_bottom; ++y) {
      for (int x = lit_left; x < lit_right; ++x) set.coverage.push_back(at(x, y));
      set.coverage.resize(set.coverage.size() + (mask.stride - mask.width));
    }
  }
  cairo_surface_destroy(image);
}

std::unique_ptr<GlyphSet> MakeGlyphSet(const Typeface& typeface, int points, bool bold) {
  auto set = std::make_unique<GlyphSet>();
  set->points = points;
  set->bold = bold;
  cairo_scaled_font_t* font = MakeScaledFont(typeface, points, bold);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font, &extents);
  // Hinted metrics come in whole pixels.
  set->ascent = static_cast<int>(std::lround(extents.ascent));
  set->height = static_cast<int>(std::lround(extents.ascent + extents.descent));
  for (int byte = 0; byte < 256; ++byte) {
    const unsigned long index = GlyphIndexOf(font, static_cast<unsigned char>(byte));
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t glyph_extents;
    cairo_scaled_font_glyph_extents(font, &glyph, 1, &glyph_extents);
    set->advance[byte] = static_cast<int>(std::lround(glyph_extents.x_advance));
    RenderMask(font, index, *set, set->masks[byte]);
  }
  cairo_scaled_font_destroy(font);
  return set;
}

}  // namespace

GlyphCache::GlyphCache(const Typeface& typeface) : typeface_(typeface) {
  for (KeptText& kept : kept_) kept.coverage.reserve(kKeptBytes);
}

const GlyphSet& GlyphCache::Get(int points, bool bold) {
  for (const auto& set : sets_)
    if (set->points == points && set->bold == bold) return *set;
  return *sets_.emplace_back(MakeGlyphSet(typeface_, points, bold));
}

const GlyphCache::KeptText* GlyphCache::Kept(std::string_view cp1252, const GlyphSet& glyphs) {
  ++uses_;
  for (KeptText& kept : kept_)
    if (kept.glyphs == &glyphs && std::string_view(kept.text.data(), kept.length) == cp1252) {
      kept.last_use = uses_;
      return &kept;
    }
  if (cp1252.size() > kKeptLength) return nullptr;
  Box ink = kNoInk;  // from the text's top-left corner
  ForEachGlyph(glyphs, cp1252, 0, 0,
               [&](const GlyphMask&, const Box& box) { ink = Union(ink, box); });
  if (ink.empty()) ink = {0, 0, 0, 0};  // spaces alone: nothing to blend
  const int64_t stride = ink.right - ink.left + kLane;  // room for a last lane read
  if (static_cast<uint64_t>(stride * (ink.bottom - ink.top)) > kKeptBytes) return nullptr;

  KeptText& kept = *std::min_element(
      kept_.begin(), kept_.end(),
      [](const KeptText& a, const KeptText& b) { return a.last_use < b.last_use; });
  kept.glyphs = &glyphs;
  std::copy(cp1252.begin(), cp1252.end(), kept.text.begin());
  kept.length = cp1252.size();
  kept.last_use = uses_;
  kept.left = ink.left, kept.top = ink.top, kept.right = ink.right, kept.bottom = ink.bottom;
  kept.coverage.assign(static_cast<std::size_t>(stride * (ink.bottom - ink.top)), 0);
  ForEachGlyph(glyphs, cp1252, 0, 0, [&](const GlyphMask& mask, const Box& box) {
    AddGlyph(kept.coverage.data(), ink, stride, glyphs, mask, box);
  });
  return &kept;
}

// As cairo does, the glyphs are first added into one coverage mask of the whole text, with
// saturation where neighbours overlap, and the mask is then blended in one go. A kept text's
// mask holds all of it; else the mask holds whole glyphs, padding included, of those that
// reach the surface, and only the rows that lie on it. A glyph or a row off the surface adds
// nothing to a pixel on it, so both blend the same.
void GlyphCache::Draw(Surface& surface, int x, int y, std::string_view cp1252,
                      const GlyphSet& glyphs, Rgb colour) {
  if (const KeptText* kept = Kept(cp1252, glyphs)) {
    const Box box{x + kept->left, y + kept->top, x + kept->right, y + kept->bottom};
    BlendCoverage(surface, kept->coverage.data(), box, kept->right - kept->left + kLane, colour);
    return;
  }
  const Box on_surface{0, 0, surface.width(), surface.height()};
  // Calls `glyph` with each glyph that reaches the surface and the box of its mask.
  const auto for_glyphs = [&](auto glyph) {
    ForEachGlyph(glyphs, cp1252, x, y, [&](const GlyphMask& mask, const Box& box) {
      if (box.Meets(on_surface)) glyph(mask, box);
    });
  };
  Box ink = kNoInk;
  for_glyphs([&](const GlyphMask&, const Box& box) { ink = Union(ink, box); });
  ink.top = std::max<int64_t>(ink.top, 0);
  ink.bottom = std::min<int64_t>(ink.bottom, surface.height());
  if (ink.empty()) return;

  const int64_t stride = ink.right - ink.left + kLane;  // room for a last lane read
  const auto area = static_cast<std::size_t>(stride * (ink.bottom - ink.top));
  if (text_coverage_.size() < area) text_coverage_.resize(area);
  std::fill_n(text_coverage_.begin(), area, uint8_t{0});
  for_glyphs([&](const GlyphMask& mask, const Box& box) {
    AddGlyph(text_coverage_.data(), ink, stride, glyphs, mask, box);
  });
  BlendCoverage(surface, text_coverage_.data(), ink, stride, colour);
}

int TextWidth(const GlyphSet& glyphs, std::string_view cp1252) {
  int width = 0;
  for (const char c : cp1252) width += glyphs.advance[static_cast<uint8_t>(c)];
  return width;
}

int InkRight(const GlyphSet& glyphs, std::string_view cp1252) {
  int pen_x = 0, right = 0;
  for (const char c : cp1252) {
    const GlyphMask& mask = glyphs.masks[static_cast<uint8_t>(c)];
    if (mask.width > 0) right = std::max(right, pen_x + mask.left + mask.width);
    pen_x += glyphs.advance[static_cast<uint8_t>(c)];
  }
  return right;
}

}  // namespace qlm
