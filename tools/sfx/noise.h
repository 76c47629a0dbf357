// White noise from a seed of our own, so every run gives the same sounds.
#pragma once

#include <cstdint>

namespace qlm::sfx {

// xorshift64*: small, fast and good enough for audio noise.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_((seed + 1) * 0x9E3779B97F4A7C15ull) {}

  uint64_t Bits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // [0, 1)
  double Uniform() { return static_cast<double>(Bits() >> 11) * 0x1.0p-53; }
  // [-1, 1)
  double White() { return 2.0 * Uniform() - 1.0; }

 private:
  uint64_t state_;
};

}  // namespace qlm::sfx
