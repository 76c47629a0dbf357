// The build under test: the folder that every program of the build lands in (this test
// program's own) and the source tree it was configured from, as its CMakeCache.txt records.
// Found at run time, so that no path is compiled into a test and a clone at another path
// takes the tests' objects from the compiler cache.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace qlm {

inline std::string BuildDir() {
  static const std::string dir =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  return dir;
}

inline std::string SourceDir() {
  static const std::string dir = [] {
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    std::ifstream cache(BuildDir() + "/CMakeCache.txt");
    for (std::string line; std::getline(cache, line);)
      if (line.starts_with(key)) return line.substr(key.size());
    return std::string();
  }();
  return dir;
}

// The simulator of the build under test.
inline const std::string kSimProgram = BuildDir() + "/quillomar-sim";

}  // namespace qlm
