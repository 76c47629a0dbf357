// The container shared by the image archive "pic.dxg" and the sound archive "sounds.dxw":
// an 8-byte magic, a u32 entry count, then per entry a u8 name length and the name, a fixed
// number of attribute bytes, a u32 payload length and the payload. Little-endian throughout;
// docs/formats.md has the details.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qlm {

struct ArchiveLayout {
  std::string_view magic;  // 8 bytes
  std::size_t attribute_bytes;
};
// Images: u8 transparent flag, u32 transparent colour 0x00RRGGBB; payload a PNG.
inline constexpr ArchiveLayout kImageArchiveLayout{"QLMRIMG1", 5};
// Waves: u8 most copies at once; payload a RIFF WAVE PCM file.
inline constexpr ArchiveLayout kWaveArchiveLayout{"QLMRSND1", 1};

struct ArchiveEntry {
  std::string name;
  std::vector<uint8_t> attributes;
  std::vector<uint8_t> payload;
};

// Throws GameError naming the file and the entry when the bytes are not such an archive.
std::vector<ArchiveEntry> ReadArchive(std::span<const uint8_t> bytes, const ArchiveLayout& layout,
                                      std::string_view file_name);
// Throws GameError when an entry cannot be stored (name over 255 bytes, wrong attributes).
std::vector<uint8_t> WriteArchive(std::span<const ArchiveEntry> entries,
                                  const ArchiveLayout& layout);

uint32_t ReadU32(const uint8_t* p);
void AppendU32(std::vector<uint8_t>& out, uint32_t v);

}  // namespace qlm
