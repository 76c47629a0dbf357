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
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
}

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("._-+/").find(c) != std::string_view::npos;
}

std::string QuotedUpTo(std::string_view name, std::size_t most_shown) {
  std::string shown;
  for (const char c : name) {
    const std::string next = Escaped(static_cast<uint8_t>(c));
    if (shown.size() + next.size() > most_shown) return '"' + shown + "\"...";
    shown += next;
  }
  return '"' + shown + '"';
}

}  // namespace

std::string Quoted(std::string_view name) { return QuotedUpTo(name, kMostShown); }

std::string QuotedWhereNeeded(std::string_view path) {
  if (!path.empty() && std::all_of(path.begin(), path.end(), IsPlain)) return std::string(path);
  return QuotedUpTo(path, std::string_view::npos);  // the end names the file: kept whole
}

}  // namespace qlm
