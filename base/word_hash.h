// A 64-bit checksum fed a whole word at a time: fast enough to take of the whole world every
// few frames and of the data files at every start, and well mixed enough to tell two states
// or two files apart. It tells damage and change, not a forger.
#pragma once

#include <cstdint>
#include <span>

namespace qlm {

class WordHash {
 public:
  void Add(uint64_t word) {
    state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
    state_ ^= state_ >> 32;  // the multiply carries only upwards: bring the high bits down
  }
  // Eight bytes a word, little-endian, the last word filled with zeros, then the count, so
  // that bytes of zero at the end still count.
  void AddBytes(std::span<const uint8_t> bytes);
  uint64_t value() const { return state_; }

 private:
  uint64_t state_ = 0xCBF29CE484222325ull;
};

}  // namespace qlm
