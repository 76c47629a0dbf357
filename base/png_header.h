// The start of every PNG: the signature and the header chunk with the picture's size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace qlm {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// The size from the header chunk; empty when the bytes do not start like a PNG.
std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes);

}  // namespace qlm
