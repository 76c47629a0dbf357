// The plain value types every part of the game shares.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace qlm {

template <class T>
struct Point {
  T x = 0;
  T y = 0;
  bool operator==(const Point&) const = default;
};
using TPoint = Point<int32_t>;   // two signed 32-bit integers
using Point16 = Point<int16_t>;  // two signed 16-bit integers

// (Left, Top, Right, Bottom); right and bottom are outside the rectangle.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// A length byte and N Windows-1252 bytes, like the game's short strings. Assigning writes the
// length and the copied bytes only; the bytes behind them keep what an earlier text left,
// which the high-score file keeps byte for byte.
template <std::size_t N>
struct ShortString {
  static_assert(N <= 255);
  uint8_t len = 0;
  std::array<uint8_t, N> chars{};

  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose

  static constexpr std::size_t capacity() { return N; }
  constexpr void Assign(std::string_view text) {
    len = static_cast<uint8_t>(std::min(text.size(), N));
    std::copy_n(text.begin(), len, chars.begin());
  }
  std::string_view view() const {
    return {reinterpret_cast<const char*>(chars.data()), std::min<std::size_t>(len, N)};
  }
  bool empty() const { return len == 0; }
  bool operator==(const ShortString&) const = default;
};

}  // namespace qlm
