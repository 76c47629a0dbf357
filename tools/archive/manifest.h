// manifest.txt: the list of pictures or waves that make up one archive, in archive order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qlm {

enum class ManifestKind { kImage, kWave };

struct ManifestEntry {
  std::string name;
  std::string file;
  bool transparent = true;  // images
  uint32_t colour = 0;      // images: 0x00RRGGBB
  uint8_t copies = 1;       // waves
};

struct Manifest {
  ManifestKind kind = ManifestKind::kImage;
  std::vector<ManifestEntry> entries;
};

// Throws GameError naming the file and the line when the text is not a valid manifest.
Manifest ParseManifest(std::string_view text, std::string_view file_name);
std::string FormatManifest(const Manifest& manifest);

// A bare file name that stands in the manifest as one word of one line.
bool IsManifestFileName(std::string_view name);

}  // namespace qlm
