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

class FolderFiles {
 public:
  // Removes what saves killed half way left in the working folder, so it does not pile up.
  FolderFiles(std::string data_dir, std::string work_dir);

  // Only a regular file is read, and it is opened so that nothing (a FIFO, a device) can
  // hold the game; anything else, or a file above kMostFileBytes, is kUnreadable with one
  // line saying why.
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
