// A text is blended from its kept coverage: it looks exactly as when its glyphs are added up
// anew, the first time and every time after, wherever it lands, however the edges cut it,
// and after other texts have taken the room of the kept ones.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "display/canvas_font.h"
#include "display/glyph_cache.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::Pixels;

// A background of every colour, so that blending shows in every channel.
Surface Background() {
  Surface s(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) s.row(y)[x] = static_cast<uint16_t>((x * 2731 + y * 8111) * 7);
  return s;
}

// The text added up glyph by glyph as a text too long to keep is: followed by spaces, which
// add no ink.
Surface AddedUp(const std::string& text, int points, int x, int y, Rgb colour) {
  GlyphCache fresh(CanvasTypeface());
  Surface s = Background();
  fresh.Draw(s, x, y, text + std::string(100, ' '), fresh.Get(points, true), colour);
  return s;
}

TEST(KeptText, AKeptTextLooksAsItsGlyphsAddedUp) {
  GlyphCache cache(CanvasTypeface());
  // A few texts, kept from the first place on; then more than are kept, which take the
  // room of the first few and are kept in turn; one longer than any kept text, and one of
  // spaces alone.
  std::vector<std::string> texts;
  for (int i = 0; i < 30; ++i) texts.push_back("ticker line " + std::to_string(i * 37));
  texts.push_back(std::string(80, 'W'));
  texts.push_back("   ");  // no ink at all
  const struct {
    int x, y;
    std::size_t texts;
  } places[] = {{10, 10, 6}, {-25, 140, 6}, {560, 2, 6}, {300, 470, 32}, {-100000, 5, 32}};
  for (const auto& [x, y, count] : places) {
    for (const std::string& text : std::span(texts).first(count)) {
      SCOPED_TRACE(::testing::Message() << text << " at " << x << "," << y);
      const Rgb colour{0, static_cast<uint8_t>(100 + x % 100), 150};
      Surface drawn = Background();
      cache.Draw(drawn, x, y, text, cache.Get(12, true), colour);
      ASSERT_EQ(Pixels(drawn), Pixels(AddedUp(text, 12, x, y, colour)));
    }
  }
}

}  // namespace
}  // namespace qlm
