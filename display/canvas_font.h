// The canvas's typeface, "Liberation Sans" bold and regular, looked up once for the whole
// program; when it is not installed a single warning names it and fontconfig's nearest sans
// face is used instead. Scaled fonts of it are made for the glyph cache.
#pragma once

#include <cairo.h>

#include <array>
#include <ostream>

namespace qlm {

class Typeface {
 public:
  // Looks the family up; a warning goes to `warnings` when it has to fall back.
  Typeface(const char* family, std::ostream& warnings);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  cairo_font_face_t* face(bool bold) const { return faces_[bold]; }

 private:
  std::array<cairo_font_face_t*, 2> faces_{};
};

// The canvas's own typeface, looked up on first use.
const Typeface& CanvasTypeface();

// The face at a size in points (24 points are 32 pixels), grey-scale anti-aliased with
// whole-pixel advances. The caller destroys it.
cairo_scaled_font_t* MakeScaledFont(const Typeface& typeface, int points, bool bold);

// The glyph index that draws a Windows-1252 byte, 0 when the face has none.
unsigned long GlyphIndexOf(cairo_scaled_font_t* font, unsigned char byte);

}  // namespace qlm
