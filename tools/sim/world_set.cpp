/*
 * Parses value text into the variable that a path names. SetVariable gives WalkWorldPath a
 * SetVisitor, whose At chooses by static type how the text is read; numbers go through
 * ParseNumbers, which splits and counts the words, and then ParseNumber for each. Under a [*] the
 * same text is parsed again for every element selected. Errors travel back as text, empty for
 * success.
 */
#include <charconv>
#include <limits>
#include <vector>

#include "base/cp1252.h"
#include "tools/sim/script_words.h"
#include "tools/sim/world_json.h"
#include "tools/sim/world_path.h"

namespace qlm {
namespace {

// `out` is written only once the whole word has parsed, so a word like 12x leaves it alone.
template <class T>
std::string ParseNumber(std::string_view word, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    double v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (error != std::errc() || end != word.data() + word.size())
      return "'" + std::string(word) + "' is not a number";
    out = static_cast<T>(v);
  } else {
    long long v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (error != std::errc() || end != word.data() + word.size())
      return "'" + std::string(word) + "' is not a whole number";
    // The upper limit is compared unsigned because that of a 64-bit unsigned type does not fit a
    // long long; v > 0 keeps negatives out of that cast. For a uint8_t, -1 fails the first test
    // and 256 the second.
    if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
      return std::to_string(v) + " does not fit this variable";
    out = static_cast<T>(v);
  }
  return {};
}

// The count is checked before anything is written. Targets are then filled from left to right, and
// the first bad word stops the rest.
template <class... T>
std::string ParseNumbers(std::string_view text, T&... out) {
  std::vector<std::string_view> words;
  for (std::string_view word = NextWord(text); !word.empty(); word = NextWord(text))
    words.push_back(word);
  if (words.size() != sizeof...(T))
    return "expected " + std::to_string(sizeof...(T)) + " number(s), got " +
           std::to_string(words.size());
  std::string error;
  std::size_t i = 0;
  ((error.empty() ? (void)(error = ParseNumber(words[i++], out)) : (void)0), ...);
  return error;
}

// Writes the value text into what a path ends at, into every element a [*] selects.
struct SetVisitor {
  std::string_view value;

  template <class T>
  std::string At(T& target) {
    // T is deduced const for a const target, and the assignments below would not compile for it.
    if constexpr (std::is_const_v<T>) {
      return "a table made once cannot be set";
    } else if constexpr (std::is_enum_v<T>) {
      // Any number of its size, one that names no enumerator too.
      std::underlying_type_t<T> number{};
      // Read as the underlying type because numeric_limits has no real limits for an enum.
      std::string error = ParseNumbers(value, number);
      if (error.empty()) target = static_cast<T>(number);
      return error;
    } else if constexpr (std::is_arithmetic_v<T>) {
      return ParseNumbers(value, target);
    } else if constexpr (IsShortString<T>::value) {
      // Takes the text whole, inner blanks included, where numbers are split into words.
      target.Assign(Utf8ToCp1252(value));
      return {};
    } else if constexpr (IsPoint<T>::value) {
      return ParseNumbers(value, target.x, target.y);
    } else if constexpr (std::is_same_v<T, TRect>) {
      return ParseNumbers(value, target.Left, target.Top, target.Right, target.Bottom);
    } else if constexpr (IsTable<T>::value) {
      return "a table is set one element at a time ([i] or [*])";
    } else {
      static_assert(WithFields<T>);
      return "a record is set one field at a time (.Field)";
    }
  }
  void OpenEvery() {}
  void Between() {}
  void CloseEvery() {}
};

}  // namespace

std::string SetVariable(World& world, std::string_view path, std::string_view value) {
  SetVisitor visitor{value};
  return WalkWorldPath(world, path, visitor);
}

}  // namespace qlm
