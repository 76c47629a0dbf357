/*
 * Cuts a byte range into 64-bit words and feeds them to Add, followed by the length.
 */
#include "base/word_hash.h"

namespace qlm {

void WordHash::AddBytes(std::span<const uint8_t> bytes) {
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[at + i];
    Add(word);
  }
  // A length divisible by eight still adds one zero word here.
  uint64_t last = 0;
  for (std::size_t i = bytes.size(); i > at; --i) last = (last << 8) | bytes[i - 1];
  Add(last);
  Add(bytes.size());
}

}  // namespace qlm
