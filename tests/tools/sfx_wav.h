// A strict little reader for the 16-bit PCM wave files quillomar-sfx writes, for its tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlm::sfx_test {

struct Wav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int16_t> samples;  // interleaved

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
  std::vector<int> Channel(int c) const {
    std::vector<int> out;
    out.reserve(Frames());
    for (size_t i = c; i < samples.size(); i += channels) out.push_back(samples[i]);
    return out;
  }
};

// Empty unless the bytes are RIFF/WAVE with a PCM "fmt " chunk and a "data" chunk whose
// lengths agree with their size.
inline std::optional<Wav> ReadWav(const std::vector<uint8_t>& b) {
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | b[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  auto tag = [&](size_t at, const char* name) {
    return std::string(b.begin() + at, b.begin() + at + 4) == name;
  };
  if (b.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE") || u32(4) != b.size() - 8) return {};
  Wav wav;
  bool have_format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const size_t length = u32(at + 4);
    if (at + 8 + length > b.size()) return {};
    if (tag(at, "fmt ") && length >= 16) {
      if (u16(at + 8) != 1) return {};
      wav.channels = static_cast<int>(u16(at + 10));
      wav.rate = static_cast<int>(u32(at + 12));
      wav.bits = static_cast<int>(u16(at + 22));
      have_format =
          u16(at + 20) == 2u * wav.channels && u32(at + 16) == u32(at + 12) * u16(at + 20);
    } else if (tag(at, "data")) {
      if (!have_format || wav.bits != 16 || length % (2 * wav.channels) != 0) return {};
      for (size_t i = 0; i < length; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)));
      }
      return wav;
    }
    at += 8 + length + (length & 1);
  }
  return {};
}

}  // namespace qlm::sfx_test
