// RIFF WAVE PCM files, 16-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfx/signal.h"

namespace qlm::sfx {

// Samples are -1 to 1; anything beyond is held at full scale.
std::vector<uint8_t> EncodeWav(const Mono& samples, int rate);
std::vector<uint8_t> EncodeWav(const Stereo& samples, int rate);

// Throws std::runtime_error naming the file when it cannot be written.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace qlm::sfx
