#include "sound/wave_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "base/archive_file.h"
#include "base/error.h"

namespace qlm {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kExtensibleFormat = 0xFFFE;
// The extensible format names its samples by a GUID at offset 24 of its 40-byte chunk: the
// plain format tag followed by these 14 bytes.
constexpr std::size_t kExtensibleChunkBytes = 40;
constexpr uint8_t kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// A wave longer than this at the mixer's rate is taken for a damaged rate field, not music.
constexpr uint64_t kMostResampledFrames = uint64_t{44100} * 600;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool IdIs(std::span<const uint8_t> bytes, std::size_t at, std::string_view id) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == id;
}

struct Format {
  int channels = 0;
  int bits = 0;
  int rate = 0;
};

[[noreturn]] void Fail(std::string_view what, const std::string& why) {
  throw GameError(std::string(what) + ": " + why);
}

Format ReadFormat(std::span<const uint8_t> chunk, std::string_view what) {
  if (chunk.size() < 16)
    Fail(what, "format chunk too short (" + std::to_string(chunk.size()) + " bytes)");
  const uint16_t tag = ReadU16(chunk.data());
  if (tag == kExtensibleFormat) {
    if (chunk.size() < kExtensibleChunkBytes)
      Fail(what, "extensible format chunk too short (" + std::to_string(chunk.size()) + " bytes)");
    if (!std::equal(std::begin(kPcmGuidTail), std::end(kPcmGuidTail), chunk.data() + 26))
      Fail(what, "not PCM data (extensible format, unknown sub-format)");
    const uint16_t sub_format = ReadU16(chunk.data() + 24);
    if (sub_format != kPcmFormat)
      Fail(what, "not PCM data (extensible format, sub-format " + std::to_string(sub_format) + ")");
  } else if (tag != kPcmFormat) {
    Fail(what, "not PCM data (format " + std::to_string(tag) + ")");
  }
  Format f;
  f.channels = ReadU16(chunk.data() + 2);
  const uint32_t rate = ReadU32(chunk.data() + 4);
  const uint16_t block_align = ReadU16(chunk.data() + 12);
  f.bits = ReadU16(chunk.data() + 14);
  if (f.channels != 1 && f.channels != 2)
    Fail(what, std::to_string(f.channels) + " channels (only mono or stereo)");
  if (f.bits != 8 && f.bits != 16)
    Fail(what, std::to_string(f.bits) + " bits per sample (only 8 or 16)");
  if (rate == 0 || rate > 0x7fffffff) Fail(what, "sample rate " + std::to_string(rate));
  f.rate = static_cast<int>(rate);
  if (block_align != f.channels * f.bits / 8)
    Fail(what, "block align " + std::to_string(block_align) + " does not fit " +
                   std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
  return f;
}

int16_t SampleAt(const uint8_t* p, int bits) {
  if (bits == 8) return static_cast<int16_t>((p[0] - 128) * 256);  // 8-bit PCM is unsigned
  return static_cast<int16_t>(ReadU16(p));
}

}  // namespace

WaveSound ReadWaveFile(std::span<const uint8_t> bytes, std::string_view what) {
  if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE"))
    Fail(what, "not a RIFF WAVE file");
  const uint64_t declared_end = uint64_t{ReadU32(bytes.data() + 4)} + 8;
  // A size that does not even cover "WAVE" would put the end before the first chunk.
  if (declared_end < 12)
    Fail(what, "RIFF size " + std::to_string(declared_end - 8) + " too small");
  // A recording that was cut off claims more than it holds: what is there is read.
  const uint64_t riff_end = std::min<uint64_t>(declared_end, bytes.size());

  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  std::size_t at = 12;
  // A last pad byte may be missing; anything longer than that must be a whole chunk header.
  while (riff_end - at > 1) {
    if (riff_end - at < 8) {
      if (riff_end < declared_end) break;  // the recording stopped inside this header
      Fail(what, "cut short in a chunk header");
    }
    // A chunk that runs past the end was cut off with the file and is read up to the end.
    const uint64_t size = std::min<uint64_t>(ReadU32(bytes.data() + at + 4), riff_end - at - 8);
    const auto chunk = bytes.subspan(at + 8, size);
    if (IdIs(bytes, at, "fmt ") && !format) format = ReadFormat(chunk, what);
    if (IdIs(bytes, at, "data") && !data) data = chunk;
    at += 8 + size + (size & 1);  // chunks are padded to an even length
    if (at >= riff_end) break;
  }
  if (!format) Fail(what, "no format chunk");
  if (!data) Fail(what, "no data chunk");

  const std::size_t frame_bytes = static_cast<std::size_t>(format->channels * format->bits / 8);
  const std::size_t frames = data->size() / frame_bytes;  // a partial last frame is dropped
  if (frames == 0) Fail(what, "no samples");

  WaveSound wave;
  wave.rate = format->rate;
  wave.samples.resize(frames * 2);
  if (format->channels == 2 && format->bits == 16 && std::endian::native == std::endian::little) {
    // Already the mixer's samples, byte for byte: the music is megabytes of them.
    std::memcpy(wave.samples.data(), data->data(), frames * frame_bytes);
    return wave;
  }
  const int sample_bytes = format->bits / 8;
  for (std::size_t i = 0; i < frames; ++i) {
    const uint8_t* p = data->data() + i * frame_bytes;
    wave.samples[2 * i] = SampleAt(p, format->bits);
    wave.samples[2 * i + 1] =
        format->channels == 2 ? SampleAt(p + sample_bytes, format->bits) : wave.samples[2 * i];
  }
  return wave;
}

std::vector<int16_t> ResampleStereo(const WaveSound& wave, int to_rate, std::string_view what) {
  if (wave.rate == to_rate) return wave.samples;
  const uint64_t frames = wave.frames();
  if (frames == 0) return {};
  // Output frame j sits at input position j * rate / to_rate; the last one on the last input.
  const uint64_t rate = static_cast<uint64_t>(wave.rate), to = static_cast<uint64_t>(to_rate);
  const uint64_t out_frames = (frames - 1) * to / rate + 1;
  if (out_frames > kMostResampledFrames)
    Fail(what, "too long at " + std::to_string(to_rate) + " Hz (" + std::to_string(frames) +
                   " frames at " + std::to_string(wave.rate) + " Hz)");
  std::vector<int16_t> out(out_frames * 2);
  for (uint64_t j = 0; j < out_frames; ++j) {
    const uint64_t position = j * rate;
    const uint64_t i = position / to;
    const uint64_t next = i + 1 < frames ? i + 1 : i;
    const float fraction = static_cast<float>(position % to) / static_cast<float>(to);
    for (int c = 0; c < 2; ++c) {
      const float a = wave.samples[2 * i + c], b = wave.samples[2 * next + c];
      out[2 * j + c] = static_cast<int16_t>(std::lround(a + (b - a) * fraction));
    }
  }
  return out;
}

}  // namespace qlm
