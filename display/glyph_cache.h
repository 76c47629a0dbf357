// Text from glyphs rendered once per size and weight. On first use of a size, cairo renders
// the glyph of every Windows-1252 byte into a coverage mask; drawing a text then only blends
// masks onto the RGB565 pixels in the font colour, the way cairo itself composites them, so
// it allocates nothing and looks the same. The added-up coverage of the texts drawn again
// and again (the ticker's lines, the cockpit's and the screens' texts, whose colours pulse
// but whose letters stay) is kept, and such a text is only blended.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "display/surface.h"

namespace qlm {

class Typeface;

// A glyph's coverage, 0 (none) to 255 (full), in rows padded with zeros to whole lanes of
// eight.
struct GlyphMask {
  int left = 0;  // from the glyph's origin on the baseline to the mask's top-left corner
  int top = 0;
  int width = 0;  // 0: the glyph draws nothing
  int height = 0;
  int stride = 0;
  std::size_t offset = 0;  // of its first row in the set's coverage bytes
};

// One size and weight: the typeface's metrics in whole pixels and a mask per byte.
struct GlyphSet {
  int points = 0;
  bool bold = false;
  int ascent = 0;
  int height = 0;  // ascent and descent: the text's cell
  std::array<int, 256> advance{};
  std::array<GlyphMask, 256> masks{};
  std::vector<uint8_t> coverage;
};

class GlyphCache {
 public:
  explicit GlyphCache(const Typeface& typeface);

  // Made on the first call for its size and weight; the reference stays valid.
  const GlyphSet& Get(int points, bool bold);

  // The text's cell has its top-left corner at (x, y); clipped to the surface.
  void Draw(Surface& surface, int x, int y, std::string_view cp1252, const GlyphSet& glyphs,
            Rgb colour);

 private:
  // A text's coverage as Draw adds it up, its box from the text's top-left corner. The room
  // for all of them is set aside with the cache; a longer or larger text is added up anew
  // each time it is drawn.
  static constexpr std::size_t kKeptTexts = 16;
  static constexpr std::size_t kKeptLength = 64;
  static constexpr std::size_t kKeptBytes = 16 * 1024;
  struct KeptText {
    const GlyphSet* glyphs = nullptr;
    std::array<char, kKeptLength> text{};
    std::size_t length = 0;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    uint64_t last_use = 0;
    std::vector<uint8_t> coverage;  // rows a lane wider than the box
  };

  // The kept coverage of the text, added up now if it is new (making room by the one used
  // longest ago); null when it is too long or too large to keep.
  const KeptText* Kept(std::string_view cp1252, const GlyphSet& glyphs);

  const Typeface& typeface_;
  std::vector<std::unique_ptr<GlyphSet>> sets_;  // a handful, searched in order
  std::vector<uint8_t> text_coverage_;           // reused from text to text, grown when too small
  std::array<KeptText, kKeptTexts> kept_;
  uint64_t uses_ = 0;
};

// The advance of the whole text in pixels.
int TextWidth(const GlyphSet& glyphs, std::string_view cp1252);
// How far right of the text's start its ink reaches, in pixels: the end of the last lit
// column, which can lie short of the advance or, for a glyph that overhangs, past it. 0 for
// a text that draws nothing.
int InkRight(const GlyphSet& glyphs, std::string_view cp1252);

}  // namespace qlm
