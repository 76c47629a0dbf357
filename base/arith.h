// The game's rounding rules in one place: Round goes to the nearest integer with halves to the
// even neighbour, Trunc drops the fraction.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qlm {

namespace arith_detail {
// Converting a double that does not fit an int32 is undefined; such values saturate.
inline int32_t SaturateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
}  // namespace arith_detail

// std::nearbyint rounds under the default mode, to nearest with ties to even.
inline int32_t RoundHalfEven(double v) { return arith_detail::SaturateToInt32(std::nearbyint(v)); }

inline int32_t Trunc(double v) { return arith_detail::SaturateToInt32(std::trunc(v)); }

// |v| as unsigned, so that the smallest int64 has one too.
constexpr uint64_t Magnitude(int64_t v) {
  return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace qlm
