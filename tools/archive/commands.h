// The three things quillomar-archive does. Each throws GameError naming the file and the entry.
#pragma once

#include <filesystem>
#include <ostream>

namespace qlm {

// Packs DIR/manifest.txt and the files it names into ARCHIVE.
void PackArchive(const std::filesystem::path& dir, const std::filesystem::path& archive);
// Writes every entry of ARCHIVE and a manifest.txt into DIR (made when missing).
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& dir);
// One line per entry: position, name, size and flags.
void ListArchive(const std::filesystem::path& archive, std::ostream& out);

}  // namespace qlm
