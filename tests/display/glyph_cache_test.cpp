#include "display/glyph_cache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/canvas_font.h"

namespace qlm {
namespace {

// "" when both are alike, else how many pixels differ and where the first one lies.
std::string Differences(const Surface& a, const Surface& b) {
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y) && count++ == 0)
        first << " pixels differ, the first at (" << x << ", " << y << "): " << a.at(x, y)
              << " instead of " << b.at(x, y);
  return count ? std::to_string(count) + first.str() : "";
}

// A background of every colour, so that blending shows in every channel.
Surface Background(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.row(y)[x] = static_cast<uint16_t>((x * 2731 + y * 8111) * 7);
  return s;
}

// The text as cairo itself draws it: the typeface's glyphs at the summed advances on the
// baseline below (x, y), shown on the surface's pixels.
void CairoTextOut(Surface& s, int x, int y, std::string_view text, int points, bool bold,
                  Rgb colour) {
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(s.data()), CAIRO_FORMAT_RGB16_565, s.width(), s.height(),
      s.stride() * 2);
  cairo_t* cr = cairo_create(target);
  cairo_scaled_font_t* font = MakeScaledFont(CanvasTypeface(), points, bold);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font, &extents);
  std::vector<cairo_glyph_t> glyphs;
  double pen_x = x;
  for (const char c : text) {
    cairo_glyph_t glyph{GlyphIndexOf(font, static_cast<unsigned char>(c)), pen_x,
                        y + extents.ascent};
    cairo_text_extents_t advance;
    cairo_scaled_font_glyph_extents(font, &glyph, 1, &advance);
    pen_x += advance.x_advance;
    glyphs.push_back(glyph);
  }
  cairo_set_scaled_font(cr, font);
  cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_surface_flush(target);
  cairo_scaled_font_destroy(font);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

// Every text the game writes, at every size it uses, in its colours, looks exactly as cairo
// drew it: the same glyphs, positions and blending, also where it is cut at an edge.
TEST(GlyphCache, DrawsExactlyWhatCairoDraws) {
  const struct {
    std::string_view text;
    int points;
    bool bold;
    Rgb colour;
    int x, y;
  } cases[] = {
      {"you\xB4re invulnerable", 12, true, {0, 255, 0}, 10, 10},
      {"weapon upgrade collected", 12, true, {0, 105, 150}, 10, 36},
      {"terminate (no scoring)", 14, true, {0, 180, 75}, 4, 68},
      {"Shield :-12 %", 8, true, {0, 255, 0}, 540, 110},
      {"really quit?", 24, true, {102, 102, 255}, 200, 160},
      {"AVAWAffiTy.,;:!", 36, true, {255, 255, 255}, 20, 200},
      {"Quillomar", 24, false, {200, 40, 90}, 100, 300},
      {"edge cut left", 14, true, {255, 150, 50}, -30, 400},
      {"and right", 18, true, {0, 255, 255}, 560, 2},
      {"the bottom", 24, true, {255, 255, 0}, 300, 462},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Surface expected = Background(640, 480);
    CairoTextOut(expected, c.x, c.y, c.text, c.points, c.bold, c.colour);
    Surface drawn = Background(640, 480);
    Canvas& canvas = SurfaceCanvas(drawn);
    canvas.SetFontColour(c.colour);
    canvas.SetFontSize(c.points);
    canvas.SetFontBold(c.bold);
    canvas.TextOut(c.x, c.y, c.text);
    ReleaseCanvas(canvas);
    EXPECT_EQ(Differences(drawn, expected), "");
  }
}

TEST(GlyphCache, EachSizeAndWeightIsRenderedOnce) {
  GlyphCache cache(CanvasTypeface());
  const GlyphSet& twelve = cache.Get(12, true);
  cache.Get(14, true);
  cache.Get(12, false);
  EXPECT_EQ(&cache.Get(12, true), &twelve);
  EXPECT_NE(&cache.Get(12, false), &twelve);
  EXPECT_EQ(TextWidth(twelve, "ab"), twelve.advance['a'] + twelve.advance['b']);
}

// InkRight is where the drawn text's last lit column ends, whatever the last glyph's side
// bearing; texts of nothing but spaces reach nowhere.
TEST(GlyphCache, InkRightIsWhereTheDrawnTextEnds) {
  GlyphCache cache(CanvasTypeface());
  for (const std::string_view text : {"W", "mission completed", "f", "Tavrin ", "j", "  ", ""}) {
    SCOPED_TRACE(std::string(text));
    const GlyphSet& glyphs = cache.Get(24, true);
    Surface s(400, 60);
    cache.Draw(s, 20, 10, text, glyphs, {255, 255, 255});
    int right = 20;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (s.at(x, y)) right = std::max(right, x + 1);
    EXPECT_EQ(20 + InkRight(glyphs, text), right);
  }
}

TEST(Typeface, AMissingFamilyIsNamedInOneWarningAndAFallbackDraws) {
  std::ostringstream warnings;
  const Typeface missing("No Such Family Quillomar", warnings);
  const std::string text = warnings.str();
  EXPECT_NE(text.find("\"No Such Family Quillomar\""), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  GlyphCache cache(missing);
  EXPECT_GT(cache.Get(12, true).advance['W'], 0);

  std::ostringstream none;
  const Typeface installed("Liberation Sans", none);
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace qlm
