/*
 * Checks the signature and the name of the first chunk, then picks the size from fixed offsets;
 * nothing behind byte 24 is looked at.
 */
#include "base/png_header.h"

#include <algorithm>
#include <string_view>

namespace qlm {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return std::nullopt;
  // The chunk's length lies at 8, its name at 12, the width at 16 and the height at 20.
  if (std::string_view(reinterpret_cast<const char*>(bytes.data() + 12), 4) != "IHDR")
    return std::nullopt;
  return PngSize{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

}  // namespace qlm
