#include "display/canvas_font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "base/cp1252.h"

namespace qlm {
namespace {

struct Match {
  cairo_font_face_t* face = nullptr;
  std::string family;  // the family fontconfig answered with
};

// The face fontconfig finds for the pattern: its best match, whatever family that is.
Match MatchFace(const std::string& pattern_text) {
  Match result;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text.c_str()));
  if (!pattern) return result;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status;
  FcPattern* match = FcFontMatch(nullptr, pattern, &status);
  FcPatternDestroy(pattern);
  if (!match) return result;
  FcChar8* family = nullptr;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
    result.family = reinterpret_cast<const char*>(family);
  result.face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return result;
}

// The pixel size of the em: 24 points are 32 pixels. Sizes out of all reason are brought
// back into range, so a stray value cannot ask the rasteriser for enormous glyphs.
double PixelSize(int points) { return std::clamp(points, 1, 400) * 4.0 / 3.0; }

}  // namespace

Typeface::Typeface(const char* family, std::ostream& warnings) {
  std::string fallback;
  for (const bool bold : {false, true}) {
    Match match = MatchFace(std::string(family) + (bold ? ":bold" : ""));
    if (match.family != family) {
      // fontconfig answers with some font for any name: say so, and take it.
      fallback = match.family.empty() ? "cairo's own sans" : match.family;
      if (!match.face)
        match.face =
            cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL,
                                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    faces_[bold] = match.face;
  }
  if (!fallback.empty())
    warnings << "quillomar: the font \"" << family << "\" is not installed; texts use \""
             << fallback << "\" instead\n";
}

Typeface::~Typeface() {
  for (cairo_font_face_t* face : faces_) cairo_font_face_destroy(face);
}

const Typeface& CanvasTypeface() {
  // Fixed once found, like the fonts installed on the machine.
  static const Typeface typeface("Liberation Sans", std::cerr);
  return typeface;
}

cairo_scaled_font_t* MakeScaledFont(const Typeface& typeface, int points, bool bold) {
  cairo_matrix_t scale, identity;
  cairo_matrix_init_scale(&scale, PixelSize(points), PixelSize(points));
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_scaled_font_t* font =
      cairo_scaled_font_create(typeface.face(bold), &scale, &identity, options);
  cairo_font_options_destroy(options);
  return font;
}

unsigned long GlyphIndexOf(cairo_scaled_font_t* font, unsigned char byte) {
  std::string utf8;
  AppendUtf8(utf8, Cp1252Glyph(byte));
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  unsigned long index = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                       &glyphs, &count, nullptr, nullptr,
                                       nullptr) == CAIRO_STATUS_SUCCESS &&
      count > 0)
    index = glyphs[0].index;
  cairo_glyph_free(glyphs);
  return index;
}

}  // namespace qlm
