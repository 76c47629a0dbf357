/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, and writes such
 * bytes to disk in one go. The header carries the data size, so the frame count must be settled
 * before any sample is appended. Numbers are split into bytes by shifting, which gives
 * little-endian output on any machine.
 */
#include "tools/sfx/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace qlm::sfx {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void PutSample(std::vector<uint8_t>& out, double s) {
  // Scaling by 32767 keeps both ends symmetrical: 1.0 becomes 32767 and -1.0 becomes -32767, never
  // -32768.
  const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
  PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
}

std::vector<uint8_t> Header(size_t frames, int channels, int rate) {
  const uint32_t block = 2u * channels;
  const uint32_t data = static_cast<uint32_t>(frames * block);
  std::vector<uint8_t> out;
  out.reserve(44 + data);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. For 100 stereo
  // frames, data is 400 and this is 436.
  PutU32(out, 36 + data);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * block);
  PutU16(out, block);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, data);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Mono& samples, int rate) {
  std::vector<uint8_t> out = Header(samples.size(), 1, rate);
  for (double s : samples) PutSample(out, s);
  return out;
}

std::vector<uint8_t> EncodeWav(const Stereo& samples, int rate) {
  // The longer side is cut to the shorter, so every frame has both channels.
  const size_t frames = std::min(samples.left.size(), samples.right.size());
  std::vector<uint8_t> out = Header(frames, 2, rate);
  for (size_t i = 0; i < frames; ++i) {
    PutSample(out, samples.left[i]);
    PutSample(out, samples.right[i]);
  }
  return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing before the check flushes the buffer, so an error on the last bytes also shows in the
  // stream state.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace qlm::sfx
