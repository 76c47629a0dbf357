// The canvas's typeface, "Liberation Sans" (falling back to the system's "Sans"), prepared
// once per size so that drawing a text needs no lookups: per Windows-1252 byte its glyph and
// its advance.
#pragma once

#include <cairo.h>

#include <array>
#include <vector>

namespace qlm {

struct FontAtSize {
  int points = 0;
  bool bold = false;
  cairo_scaled_font_t* font = nullptr;
  std::array<unsigned long, 256> glyph{};
  std::array<double, 256> advance{};
  double ascent = 0;
  double height = 0;  // ascent + descent: the text cell
};

class FontSet {
 public:
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  const FontAtSize& Get(int points, bool bold);

 private:
  cairo_font_face_t* Face(bool bold);

  std::array<cairo_font_face_t*, 2> faces_{};
  std::vector<FontAtSize> sizes_;  // a handful, searched in order
};

}  // namespace qlm
