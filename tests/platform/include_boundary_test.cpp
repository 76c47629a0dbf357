// The folders include one way only, bottom to top, as docs/architecture.md draws them; only
// platform/sdl/ includes SDL, and only display/, the tools and their tests include cairo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/build_tree.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game and each tool, with the folders each may include besides its own;
// tests/ and bench/ may include anything. The build reads this table too (cmake/folders.cmake):
// each folder's library sees and links only these, so a wrong include does not compile.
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
    {"tools/archive", {"base"}},
    {"tools/art", {"base", "platform", "display"}},
    {"tools/sfx", {}},
    {"tools/sim",
     {"base", "platform", "display", "sound", "core", "combat", "scenery", "frontend", "game"}},
    {"tools/soak",
     {"base", "platform", "display", "sound", "core", "combat", "scenery", "frontend", "game"}},
};
// The program entries sit beside their backends and make the game: they include it and what
// it may include.
const std::map<std::string, std::string> kProgramEntries = {
    {"platform/sdl/main.cpp", "game"},
};

struct SourceFile {
  std::string path;  // relative to the source tree
  std::vector<std::string> includes;  // the header of every #include line, as written
};

// The header an #include line names, without its quotes or angle brackets.
std::optional<std::string> IncludedHeader(std::string_view line) {
  const auto skip_blanks = [&line] {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  };
  skip_blanks();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skip_blanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  skip_blanks();
  if (line.empty() || (line[0] != '"' && line[0] != '<')) return std::nullopt;
  const std::size_t end = line.find(line[0] == '"' ? '"' : '>', 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(1, end - 1));
}

std::vector<SourceFile> Sources() {
  std::vector<SourceFile> files;
  const fs::path root = qlm::SourceDir();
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
      for (std::string line; std::getline(in, line);)
        if (auto header = IncludedHeader(line)) file.includes.push_back(*header);
    }
  }
  return files;
}

// The row of the table a path belongs to: its top folder, or under tools/ its tool's folder.
std::string FolderOf(const std::string& path) {
  const std::size_t end = path.find('/', path.starts_with("tools/") ? 6 : 0);
  return path.substr(0, end);
}

bool StartsWithAny(const std::string& path, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes)
    if (path.starts_with(prefix)) return true;
  return false;
}

TEST(IncludeBoundary, ReadsEveryFormOfIncludeLine) {
  EXPECT_EQ(IncludedHeader("#include \"core/world.h\""), "core/world.h");
  EXPECT_EQ(IncludedHeader("  #  include <SDL2/SDL.h>  // the window"), "SDL2/SDL.h");
  EXPECT_EQ(IncludedHeader("#\tinclude\t\"a.h\""), "a.h");
  EXPECT_EQ(IncludedHeader("#define include \"x.h\""), std::nullopt);
  EXPECT_EQ(IncludedHeader("// #include \"x.h\""), std::nullopt);
  EXPECT_EQ(IncludedHeader("#include \"unclosed.h"), std::nullopt);
}

TEST(IncludeBoundary, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const std::vector<SourceFile> files = Sources();
  ASSERT_FALSE(files.empty());
  for (const SourceFile& file : files) {
    const std::string folder = FolderOf(file.path);
    if (folder == "tests" || folder == "bench") continue;
    const auto allowed = kAllowedIncludes.find(folder);
    ASSERT_NE(allowed, kAllowedIncludes.end()) << file.path << ": a folder the table lacks";
    for (const std::string& include : file.includes) {
      if (include.find('/') == std::string::npos) continue;  // a system or library header
      const std::string target = FolderOf(include);
      if (!kAllowedIncludes.contains(target) && !target.starts_with("tools/"))
        continue;  // <SDL2/...>, <gtest/...>
      const auto entry = kProgramEntries.find(file.path);
      const bool ok = target == folder || allowed->second.contains(target) ||
                      (entry != kProgramEntries.end() &&
                       (entry->second == target ||
                        kAllowedIncludes.at(entry->second).contains(target)));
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
