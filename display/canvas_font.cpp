#include "display/canvas_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

#include "base/cp1252.h"

namespace qlm {
namespace {

// The face fontconfig finds for the name, when it is of the family asked for (fontconfig
// otherwise answers with whatever font it has).
cairo_font_face_t* MatchFace(const char* name, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return nullptr;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  FcChar8* found = nullptr;
  cairo_font_face_t* face = nullptr;
  if (!family || (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                  reinterpret_cast<const char*>(found) == std::string(family)))
    face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

// The pixel size of the em: 24 points are 32 pixels. Sizes out of all reason are brought
// back into range, so a stray value cannot ask the rasteriser for enormous glyphs.
double PixelSize(int points) { return std::clamp(points, 1, 400) * 4.0 / 3.0; }

}  // namespace

FontSet::~FontSet() {
  for (FontAtSize& size : sizes_) cairo_scaled_font_destroy(size.font);
  for (cairo_font_face_t* face : faces_)
    if (face) cairo_font_face_destroy(face);
}

cairo_font_face_t* FontSet::Face(bool bold) {
  cairo_font_face_t*& face = faces_[bold];
  if (!face) face = MatchFace(bold ? "Liberation Sans:bold" : "Liberation Sans", "Liberation Sans");
  if (!face) face = MatchFace(bold ? "Sans:bold" : "Sans", nullptr);
  if (!face)
    face = cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  return face;
}

const FontAtSize& FontSet::Get(int points, bool bold) {
  for (const FontAtSize& size : sizes_)
    if (size.points == points && size.bold == bold) return size;

  FontAtSize& size = sizes_.emplace_back();
  size.points = points;
  size.bold = bold;
  cairo_matrix_t scale, identity;
  cairo_matrix_init_scale(&scale, PixelSize(points), PixelSize(points));
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  size.font = cairo_scaled_font_create(Face(bold), &scale, &identity, options);
  cairo_font_options_destroy(options);

  cairo_font_extents_t extents;
  cairo_scaled_font_extents(size.font, &extents);
  size.ascent = extents.ascent;
  size.height = extents.ascent + extents.descent;
  for (int byte = 0; byte < 256; ++byte) {
    std::string utf8;
    AppendUtf8(utf8, Cp1252Glyph(static_cast<uint8_t>(byte)));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(size.font, 0, 0, utf8.data(), int(utf8.size()), &glyphs,
                                         &count, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0) {
      size.glyph[byte] = glyphs[0].index;
      cairo_text_extents_t glyph_extents;
      cairo_scaled_font_glyph_extents(size.font, glyphs, 1, &glyph_extents);
      size.advance[byte] = glyph_extents.x_advance;
    }
    cairo_glyph_free(glyphs);
  }
  return size;
}

}  // namespace qlm
