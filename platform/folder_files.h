// Files by bare name, as both backends keep them: the four generated data files in the data
// folder, everything else (config.ini, hiscore.dat) in the working folder.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace qlm {

class FolderFiles {
 public:
  FolderFiles(std::string data_dir, std::string work_dir);

  FileRead Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Writes a temporary file beside the target, flushes it and renames it over the old one.
  bool Write(std::string_view name, std::span<const uint8_t> bytes, std::string& error) const;

 private:
  // Empty for a name that is not bare (a path could reach outside the two folders).
  std::string PathOf(std::string_view name) const;

  std::string data_dir_;
  std::string work_dir_;
};

}  // namespace qlm
