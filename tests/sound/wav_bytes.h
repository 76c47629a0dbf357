// WAV files and sound archives made in the test, byte by byte.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/archive_file.h"

namespace qlm::testing {

using Bytes = std::vector<uint8_t>;

inline void AppendU16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// One chunk: id, size, body, and the pad byte after an odd body.
inline Bytes Chunk(std::string_view id, const Bytes& body, bool pad = true) {
  Bytes out(id.begin(), id.end());
  AppendU32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (pad && body.size() % 2) out.push_back(0);
  return out;
}

inline Bytes FmtBody(int channels, int bits, uint32_t rate, int format = 1, int block_align = -1) {
  if (block_align < 0) block_align = channels * bits / 8;
  Bytes out;
  AppendU16(out, static_cast<uint16_t>(format));
  AppendU16(out, static_cast<uint16_t>(channels));
  AppendU32(out, rate);
  AppendU32(out, rate * static_cast<uint32_t>(block_align));
  AppendU16(out, static_cast<uint16_t>(block_align));
  AppendU16(out, static_cast<uint16_t>(bits));
  return out;
}

// The 40-byte extensible format chunk: the plain fields with tag 0xFFFE, then the valid bits,
// the speaker mask and the sub-format GUID, whose first two bytes are the plain format tag.
inline Bytes ExtensibleFmtBody(int channels, int bits, uint32_t rate, int sub_format = 1) {
  Bytes out = FmtBody(channels, bits, rate, 0xFFFE);
  AppendU16(out, 22);
  AppendU16(out, static_cast<uint16_t>(bits));
  AppendU32(out, channels == 1 ? 0x4 : 0x3);
  AppendU16(out, static_cast<uint16_t>(sub_format));
  out.insert(out.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38,
                         0x9B, 0x71});
  return out;
}

// "RIFF", its size, "WAVE" and the chunks as given.
inline Bytes Riff(std::initializer_list<Bytes> chunks) {
  Bytes body = {'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return Chunk("RIFF", body, false);
}

// 16-bit samples as given (interleaved when stereo).
inline Bytes Pcm16(const std::vector<int16_t>& samples) {
  Bytes out;
  for (int16_t s : samples) AppendU16(out, static_cast<uint16_t>(s));
  return out;
}

inline Bytes Wav16(const std::vector<int16_t>& samples, uint32_t rate, int channels = 1) {
  return Riff({Chunk("fmt ", FmtBody(channels, 16, rate)), Chunk("data", Pcm16(samples))});
}

inline std::vector<int16_t> Constant(std::size_t n, int16_t value) {
  return std::vector<int16_t>(n, value);
}

// `periods` whole periods of a sine over n samples, so it loops without a seam.
inline std::vector<int16_t> Sine(std::size_t n, int periods, double amplitude) {
  std::vector<int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i)
    out[i] = static_cast<int16_t>(
        std::lround(amplitude * std::sin(2 * M_PI * periods * static_cast<double>(i) /
                                         static_cast<double>(n))));
  return out;
}

struct ArchiveWave {
  std::string name;
  Bytes wav;
  uint8_t most_copies = 4;
};

inline Bytes SoundArchive(const std::vector<ArchiveWave>& waves) {
  std::vector<ArchiveEntry> entries;
  for (const ArchiveWave& w : waves) entries.push_back({w.name, {w.most_copies}, w.wav});
  return WriteArchive(entries, kWaveArchiveLayout);
}

// The waves the game plays, then spares up to position 14, each a short constant tone.
inline std::vector<ArchiveWave> GameWaves(int16_t level = 10000) {
  std::vector<ArchiveWave> waves;
  for (const char* name : {"intro", "laser", "beam", "treffer", "grind", "select", "click"})
    waves.push_back({name, Wav16(Constant(100, level), 44100)});
  while (waves.size() < 15)
    waves.push_back({"bang" + std::to_string(waves.size()), Wav16(Constant(100, level), 44100)});
  return waves;
}

}  // namespace qlm::testing
