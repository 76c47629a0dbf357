/*
 * Turns world variables into JSON text, appended to a string the caller owns. AppendValue chooses
 * the form from the static type and calls itself for table elements and record fields, so the
 * nesting of the output follows that of the types. A single path goes through WalkWorldPath with a
 * JsonVisitor, while the whole world is listed straight from its field list; both end in
 * AppendValue.
 */
#include "tools/sim/world_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/cp1252.h"
#include "tools/sim/world_path.h"

namespace qlm {
namespace {

// JSON cannot write infinity or NaN, so both become null. Otherwise to_chars gives the shortest
// text that reads back as the same double, at most 24 characters, in any locale. A float arrives
// widened, so 0.1f shows as 0.10000000149011612.
void AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    AppendNumber(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    // Kept apart from the signed case so that large 64-bit values do not turn negative. A bool
    // lands here too, as 0 or 1.
    out += std::to_string(static_cast<unsigned long long>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(static_cast<long long>(value));
  } else if constexpr (IsShortString<T>::value) {
    AppendJsonString(out, Cp1252ToUtf8(value.view()));
  } else if constexpr (IsPoint<T>::value) {
    out += "[" + std::to_string(value.x) + ", " + std::to_string(value.y) + "]";
  } else if constexpr (std::is_same_v<T, TRect>) {
    out += "[" + std::to_string(value.Left) + ", " + std::to_string(value.Top) + ", " +
           std::to_string(value.Right) + ", " + std::to_string(value.Bottom) + "]";
  } else if constexpr (IsTable<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ", ";
      first = false;
      AppendValue(out, element);
    }
    out += ']';
  } else {
    static_assert(WithFields<T>, "a world variable of a type the dump cannot show");
    out += '{';
    bool first = true;
    ForEachField(value, [&](const char* name, const auto& field) {
      if (!first) out += ", ";
      first = false;
      AppendJsonString(out, name);
      out += ": ";
      AppendValue(out, field);
    });
    out += '}';
  }
}

// Writes what a path ends at; the elements a [*] selects become an array.
struct JsonVisitor {
  std::string& out;

  template <class T>
  std::string At(const T& value) {
    AppendValue(out, value);
    return {};
  }
  void OpenEvery() { out += '['; }
  void Between() { out += ", "; }
  void CloseEvery() { out += ']'; }
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (char c : utf8) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass for a control
    // character; unsigned, it goes through unchanged and UTF-8 sequences stay whole.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string AppendPathJson(const World& world, std::string_view path, std::string& out) {
  // Built apart from `out`, because a walk can fail after a [*] has already opened its bracket; on
  // an error `out` is left as it was.
  std::string value;
  JsonVisitor visitor{value};
  if (std::string error = WalkWorldPath(world, path, visitor); !error.empty()) return error;
  AppendJsonString(out, path);
  out += ": ";
  out += value;
  return {};
}

void AppendAllVariablesJson(const World& world, std::string& out) {
  bool first = true;
  ForEachField(world, [&](const char* name, const auto& field) {
    if (!first) out += ", ";
    first = false;
    AppendJsonString(out, name);
    out += ": ";
    AppendValue(out, field);
  });
}

}  // namespace qlm
