#include "core/random.h"

namespace qlm {
namespace {

// SplitMix64: small, fast and well mixed, so that neighbouring seeds give unrelated runs.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

int32_t Random(World& world, int32_t n) {
  if (n <= 0) return 0;
  const uint64_t high = Next(world.RandSeed) >> 32;
  return static_cast<int32_t>((high * static_cast<uint64_t>(n)) >> 32);
}

void Randomize(World& world, Platform& platform) {
  uint64_t seed = platform.RandomizeSeed();
  world.RandSeed = Next(seed);
}

}  // namespace qlm
