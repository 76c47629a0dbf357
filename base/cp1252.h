// Windows-1252, the character set of every text of the game (names, messages, prompts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qlm {

// The Unicode character of a byte; the five bytes Windows-1252 leaves undefined give U+FFFD.
char32_t Cp1252ToUnicode(uint8_t byte);

// The character drawn for a byte: like Cp1252ToUnicode, but control bytes and undefined bytes
// give a visible '?', so a damaged name can always be drawn.
char32_t Cp1252Glyph(uint8_t byte);

// The byte of a character, or false when Windows-1252 has none for it.
bool UnicodeToCp1252(char32_t ch, uint8_t& byte);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte, and malformed UTF-8, are left out.
std::string Utf8ToCp1252(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t ch);

}  // namespace qlm
