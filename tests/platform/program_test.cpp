// The real program, run as a player would start it: in a folder of its own, with the data
// files beside it, under the dummy drivers unless a test says otherwise.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/archive_file.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = BuildDir() + "/quillomar";

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

struct ProgramRun {
  int exit_code = -1;  // 124 when it had to be stopped
  std::string err;
};

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram << " is not built";
    for (const char* name : {"pic.dxg", "sounds.dxw", "engine.dat", "sfx.dat"})
      fs::copy_file(fs::path(testing::BuiltDataDir()) / name, dir_ / name);
  }

  // `env` is a list of env(1) arguments: NAME=value to set, -u NAME to unset.
  ProgramRun Run(const std::string& env) {
    const std::string command = "cd '" + dir_.string() + "' && env " + env + " timeout 10 '" +
                                kProgram + "' >/dev/null 2>stderr.txt";
    const int status = std::system(command.c_str());
    const std::vector<uint8_t> err = ReadBytes(dir_ / "stderr.txt");
    fs::remove(dir_ / "stderr.txt");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {err.begin(), err.end()}};
  }

  const fs::path dir_ = testing::MakeTempDir();
};

// An archive without a picture the surfaces need stops the start with one line naming both,
// whether the loading or the filling of the surfaces finds it, and leaves the settings alone.
TEST_F(Program, APictureMissingFromTheArchiveIsOneLineAndExitCodeOne) {
  std::vector<ArchiveEntry> pictures =
      ReadArchive(ReadBytes(dir_ / "pic.dxg"), kImageArchiveLayout, "pic.dxg");
  std::erase_if(pictures, [](const ArchiveEntry& entry) { return entry.name == "radar"; });
  WriteBytes(dir_ / "pic.dxg", WriteArchive(pictures, kImageArchiveLayout));
  const std::vector<uint8_t> settings = {0, 1, 3, 'K', 'i', 'm', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  WriteBytes(dir_ / "config.ini", settings);

  const ProgramRun run = Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(run.exit_code, 1) << run.err;
  ASSERT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
  EXPECT_NE(run.err.find("pic.dxg"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("radar"), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "config.ini"), settings);
}

// Without X11 or Wayland SDL falls back to a driver that shows nothing; the game says so
// instead of running unseen. XDG_RUNTIME_DIR is set, as a login sets it, so that Wayland's
// probe stays quiet.
TEST_F(Program, WithoutADisplayTheGameSaysSoAndStops) {
  const ProgramRun run =
      Run("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "
          "XDG_RUNTIME_DIR='" + testing::MakeTempDir() + "'");
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_TRUE(run.err.starts_with("quillomar: no display: ")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_FALSE(fs::exists(dir_ / "config.ini"));
}

}  // namespace
}  // namespace qlm
