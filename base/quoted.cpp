/*
 * Puts text in double quotes with unusual bytes escaped, and reads such a quote back. The quoting
 * functions all go through QuotedUpTo and differ in the length they allow. Escaped and Unquote
 * mirror each other: an escape added to the first must be added to the second, or what QuotedWhole
 * makes can no longer be read back.
 */
#include "base/quoted.h"

#include <algorithm>
#include <cstdint>

namespace qlm {
namespace {

// Of the escaped name; a damaged length byte can make a name of 255 bytes of anything.
constexpr std::size_t kMostShown = 60;

std::string Escaped(uint8_t byte) {
  switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
  constexpr char kHex[] = "0123456789abcdef";
  // Byte 0xE4 becomes \xe4. There are exactly two digits, so a digit that follows in the text is
  // not taken for part of the escape.
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
}

// -1 for anything but the lower-case digits Escaped writes.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("._-+/").find(c) != std::string_view::npos;
}

std::string QuotedUpTo(std::string_view name, std::size_t most_shown) {
  std::string shown;
  for (const char c : name) {
    const std::string next = Escaped(static_cast<uint8_t>(c));
    // The limit counts escaped characters and is tested before appending, so an escape is never
    // cut in half: with 58 shown, a four-character \xe4 would make 62, and the quote closes at 58.
    if (shown.size() + next.size() > most_shown) return '"' + shown + "\"...";
    shown += next;
  }
  return '"' + shown + '"';
}

}  // namespace

std::string Quoted(std::string_view name) { return QuotedUpTo(name, kMostShown); }

std::string QuotedWhereNeeded(std::string_view path) {
  // all_of is true for an empty range, so the empty path is sent to the quotes separately and
  // shows as a visible pair.
  if (!path.empty() && std::all_of(path.begin(), path.end(), IsPlain)) return std::string(path);
  return QuotedWhole(path);  // the end names the file: kept whole
}

std::string QuotedWhole(std::string_view text) { return QuotedUpTo(text, std::string_view::npos); }

bool Unquote(std::string_view quoted, std::string& text) {
  // The length test keeps a single quote character from counting as both the opening and the
  // closing one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
  const std::string_view inner = quoted.substr(1, quoted.size() - 2);
  // From here on a false return can leave text empty or half filled.
  text.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (c == '"') return false;  // only an escaped quote lies inside
    if (c != '\\') {
      text += c;
      continue;
    }
    // The closing quote is already stripped, so a backslash in last place means that this quote
    // was itself escaped.
    if (++i == inner.size()) return false;
    switch (inner[i]) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'x': {
        int byte = 0;
        for (int digit = 0; digit < 2; ++digit) {
          if (++i == inner.size()) return false;
          const int value = HexDigit(inner[i]);
          if (value < 0) return false;
          byte = byte * 16 + value;
        }
        text += static_cast<char>(byte);
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace qlm
