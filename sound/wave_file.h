// RIFF WAVE files with PCM data (plain or extensible), 8 or 16 bits, mono or stereo, at any
// rate, decoded to the mixer's sample format: interleaved stereo signed 16-bit.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qlm {

struct WaveSound {
  int rate = 0;                  // frames per second of the file
  std::vector<int16_t> samples;  // interleaved left, right
  std::size_t frames() const { return samples.size() / 2; }
};

// A file cut off while it was recorded is read up to where it stops. Throws GameError
// starting with `what` (the file, or the file and entry) and saying what is wrong when the
// bytes are not such a file or hold no samples.
WaveSound ReadWaveFile(std::span<const uint8_t> bytes, std::string_view what);

// The same sound at another rate, by linear interpolation; the last frame is held at the
// end. Throws GameError starting with `what` when the result would be unreasonably long.
std::vector<int16_t> ResampleStereo(const WaveSound& wave, int to_rate, std::string_view what);

}  // namespace qlm
