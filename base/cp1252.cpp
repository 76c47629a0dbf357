/*
 * Converts text between Windows-1252 and UTF-8 by way of single Unicode code points. Cp1252ToUtf8
 * looks up each byte and lets AppendUtf8 write the character; Utf8ToCp1252 decodes one sequence at
 * a time and asks UnicodeToCp1252 for the byte. Both directions use kHigh, so a change to the
 * table changes them together.
 */
#include "base/cp1252.h"

#include <array>

namespace qlm {
namespace {

constexpr char32_t kUndefined = 0xFFFD;

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178};

}  // namespace

char32_t Cp1252ToUnicode(uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

char32_t Cp1252Glyph(uint8_t byte) {
  const char32_t ch = Cp1252ToUnicode(byte);
  if (ch < 0x20 || ch == 0x7F || ch == kUndefined) return U'?';
  return ch;
}

bool UnicodeToCp1252(char32_t ch, uint8_t& byte) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
    byte = static_cast<uint8_t>(ch);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    // The undefined slots hold U+FFFD, so without the second test that character would match the
    // first of them and come back as byte 0x81.
    if (kHigh[i] == ch && ch != kUndefined) {
      byte = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  for (char c : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2
              : (lead >> 3) == 0x1E ? 3 : -1;
    // The last byte of the sequence sits at i + extra, so that index has to lie inside the text
    // before the loop below reads it.
    if (extra < 0 || i + extra >= utf8.size()) {
      ++i;  // a stray or cut-off byte
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC, which is byte 0x80.
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      ch = (ch << 6) | (next & 0x3F);
    }
    // After a broken sequence only the lead is skipped, so a good character starting among the
    // bytes behind it is still read.
    i += ok ? extra + 1 : 1;
    uint8_t byte = 0;
    if (ok && UnicodeToCp1252(ch, byte)) out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace qlm
