/*
 * Checks the conversions between Windows-1252 and UTF-8, and the glyph chosen for each byte, with
 * unassigned, control and malformed input included.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

TEST(Cp1252, ConvertsTheGameTextsBothWays) {
  const std::string invulnerable = "you\xB4re invulnerable";
  EXPECT_EQ(Cp1252ToUtf8(invulnerable), "you\u00B4re invulnerable");
  EXPECT_EQ(Utf8ToCp1252("you\u00B4re invulnerable"), invulnerable);
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9F"), "\u20AC\u0178");
  EXPECT_EQ(Utf8ToCp1252("\u20AC \u0178 \u4E2D"), "\x80 \x9F ");  // no byte for a CJK character
}

TEST(Cp1252, EveryByteHasAVisibleGlyph) {
  for (int b = 0; b < 256; ++b) {
    const char32_t glyph = Cp1252Glyph(static_cast<uint8_t>(b));
    EXPECT_GE(glyph, U' ') << b;
    EXPECT_NE(glyph, 0x7F) << b;
    EXPECT_NE(glyph, 0xFFFD) << b;
  }
  EXPECT_EQ(Cp1252Glyph(0xB4), U'\u00B4');
  EXPECT_EQ(Cp1252Glyph(0x81), U'?');
  EXPECT_EQ(Cp1252Glyph(0x00), U'?');
}

TEST(Cp1252, MalformedUtf8IsSkippedNotMisread) {
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a");          // cut off
  EXPECT_EQ(Utf8ToCp1252("a\x80z"), "az");        // stray continuation byte
  // Just the lead byte is dropped; the '(' is kept, not swallowed as its continuation.
  EXPECT_EQ(Utf8ToCp1252("\xC3(x"), "(x");        // lead without continuation
}

}  // namespace
}  // namespace qlm
