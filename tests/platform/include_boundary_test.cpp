// The platform boundary holds in the source tree: only platform/sdl/ includes SDL, and only
// display/, the tools and their tests include cairo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIncluding(const std::regex& include) {
  std::vector<std::string> found;
  const fs::path root = QLM_SOURCE_DIR;
  for (const char* folder : {"core", "display", "combat", "scenery", "frontend", "platform",
                             "tools", "tests", "bench"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, include)) {
          found.push_back(fs::relative(entry.path(), root).string());
          break;
        }
      }
    }
  }
  return found;
}

bool StartsWithAny(const std::string& path, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(IncludeBoundary, OnlyTheSdlBackendIncludesSdl) {
  for (const std::string& file : FilesIncluding(std::regex(R"(#\s*include\s*[<"]SDL)")))
    EXPECT_TRUE(StartsWithAny(file, {"platform/sdl/", "tests/platform/"})) << file;
}

TEST(IncludeBoundary, OnlyTheDisplayAndTheToolsIncludeCairo) {
  for (const std::string& file : FilesIncluding(std::regex(R"(#\s*include\s*[<"]cairo)")))
    EXPECT_TRUE(StartsWithAny(file, {"display/", "tools/", "tests/display/", "tests/tools/"}))
        << file;
}

}  // namespace
