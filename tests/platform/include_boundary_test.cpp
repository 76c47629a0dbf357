// The folders include one way only, bottom to top, as docs/architecture.md draws them; only
// platform/sdl/ includes SDL, and only display/, the tools and their tests include cairo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the game and the tools, each with the folders it may include besides its
// own. tests/ and bench/ may include anything.
const std::map<std::string, std::set<std::string>> kAllowedIncludes = {
    {"base", {}},
    {"platform", {"base"}},
    {"display", {"base", "platform"}},
    {"sound", {"base", "platform"}},
    {"core", {"base", "platform"}},
    {"combat", {"base", "platform", "display", "sound", "core"}},
    {"scenery", {"base", "platform", "display", "sound", "core"}},
    {"frontend", {"base", "platform", "display", "sound", "core", "combat", "scenery"}},
    {"game", {"base", "platform", "display", "sound", "core", "combat", "scenery", "frontend"}},
    {"tools",
     {"base", "platform", "display", "sound", "core", "combat", "scenery", "frontend", "game"}},
};
// The program entries sit beside their backends and make the game.
const std::map<std::string, std::string> kProgramEntries = {
    {"platform/sdl/main.cpp", "game"},
};

struct SourceFile {
  std::string path;  // relative to the source tree
  std::vector<std::string> includes;  // every #include line, as written
};

std::vector<SourceFile> Sources() {
  std::vector<SourceFile> files;
  const fs::path root = QLM_SOURCE_DIR;
  for (const auto& top : fs::directory_iterator(root)) {
    if (!top.is_directory() || top.path().filename().string().starts_with(".") ||
        top.path().filename().string().starts_with("build"))
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      SourceFile& file = files.emplace_back();
      file.path = fs::relative(entry.path(), root).string();
      std::ifstream in(entry.path());
      static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
      std::smatch match;
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, kInclude)) file.includes.push_back(match[1]);
    }
  }
  return files;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

bool StartsWithAny(const std::string& path, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(IncludeBoundary, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const std::vector<SourceFile> files = Sources();
  ASSERT_FALSE(files.empty());
  for (const SourceFile& file : files) {
    const std::string folder = TopFolder(file.path);
    if (folder == "tests" || folder == "bench") continue;
    const auto allowed = kAllowedIncludes.find(folder);
    ASSERT_NE(allowed, kAllowedIncludes.end()) << file.path << ": a folder the table lacks";
    for (const std::string& include : file.includes) {
      if (include.find('/') == std::string::npos) continue;  // a system or library header
      const std::string target = TopFolder(include);
      if (!kAllowedIncludes.contains(target)) continue;  // <SDL2/...>, <gtest/...>
      const auto entry = kProgramEntries.find(file.path);
      const bool ok = target == folder || allowed->second.contains(target) ||
                      (entry != kProgramEntries.end() && entry->second == target);
      EXPECT_TRUE(ok) << file.path << " includes " << include;
    }
  }
}

TEST(IncludeBoundary, OnlyTheSdlBackendIncludesSdl) {
  for (const SourceFile& file : Sources()) {
    for (const std::string& include : file.includes) {
      if (include.starts_with("SDL")) {
        EXPECT_TRUE(StartsWithAny(file.path, {"platform/sdl/", "tests/platform/"})) << file.path;
      }
    }
  }
}

TEST(IncludeBoundary, OnlyTheDisplayAndTheToolsIncludeCairo) {
  for (const SourceFile& file : Sources()) {
    for (const std::string& include : file.includes) {
      if (include.starts_with("cairo")) {
        EXPECT_TRUE(
            StartsWithAny(file.path, {"display/", "tools/", "tests/display/", "tests/tools/"}))
            << file.path;
      }
    }
  }
}

}  // namespace
