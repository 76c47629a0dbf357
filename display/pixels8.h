#pragma once

#include <cstdint>

namespace qlm {

// Eight RGB565 pixels, one per 16-bit lane: the compiler's portable vectors.
using Pixels8 = uint16_t __attribute__((vector_size(16)));

// Eight pixels read or written anywhere in a row, by a vector type of the pixels' own alignment
// rather than a memcpy of 16 bytes: both compile to one unaligned move, but under
// AddressSanitizer the memcpy stays a call into the sanitizer, which was a quarter of the
// sanitized soak's time. (A typedef: clang keeps a vector's own alignment in a `using`.)
typedef Pixels8 UnalignedPixels8 __attribute__((aligned(2), may_alias));

[[gnu::always_inline]] inline Pixels8 LoadPixels8(const uint16_t* at) {
  return *reinterpret_cast<const UnalignedPixels8*>(at);
}
[[gnu::always_inline]] inline void StorePixels8(uint16_t* at, Pixels8 eight) {
  *reinterpret_cast<UnalignedPixels8*>(at) = eight;
}

}  // namespace qlm
