// Files by bare name, as both backends keep them: the four generated data files in the data
// folder, everything else (config.ini, hiscore.dat) in the working folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qlm {

// Far beyond any file the game makes (the music, the largest, is about 10 MB): a larger one
// is refused before it is read.
inline constexpr uint64_t kMostFileBytes = uint64_t{64} << 20;

// One of the four files the build makes, read from the data folder; the others are the
// player's.
bool IsDataFile(std::string_view name);

// Reads the file at `path` if it is a regular file of at most `most_bytes`: it is opened so
// that nothing (a FIFO, a device) can hold the game; anything else is kUnreadable with one
// line saying why.
FileRead ReadRegularFile(const std::string& path, uint64_t most_bytes);

class FolderFiles {
 public:
  // Removes what saves killed half way left in the working folder, so it does not pile up.
  FolderFiles(std::string data_dir, std::string work_dir);

  // A regular file of at most kMostFileBytes, as ReadRegularFile reads it.
  FileRead Read(std::string_view name) const;
  // Writes a temporary file beside the target, flushes it and renames it over the old one.
  bool Write(std::string_view name, std::span<const uint8_t> bytes, std::string& error) const;

 private:
  // Empty for a name that is not bare (a path could reach outside the two folders).
  std::string PathOf(std::string_view name) const;

  std::string data_dir_;
  std::string work_dir_;
};

}  // namespace qlm
