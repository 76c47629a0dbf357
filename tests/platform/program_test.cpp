// The real program, run as a player would start it: in a folder of its own, with the data
// files beside it, under the dummy drivers unless a test says otherwise.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/archive_file.h"
#include "tests/support/build_tree.h"
#include "tests/support/files.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = BuildDir() + "/quillomar";

struct ProgramRun {
  int exit_code = -1;  // 124 when it had to be stopped
  std::string out, err;
};

constexpr const char* kDummyDrivers = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram << " is not built";
    for (const char* name : {"pic.dxg", "sounds.dxw", "engine.dat", "sfx.dat"})
      fs::copy_file(fs::path(testing::BuiltDataDir()) / name, dir_ / name);
  }

  // `env` is a list of env(1) arguments: NAME=value to set, -u NAME to unset. With
  // `term_after` the game gets SIGTERM that long after it started, as a desktop ends it.
  ProgramRun Run(const std::string& env, const std::string& args = "",
                 const char* term_after = nullptr) {
    const std::string program = "env " + env + " timeout -k 1 10 '" + kProgram + "' " + args +
                                " >stdout.txt 2>stderr.txt";
    const std::string command =
        "cd '" + dir_.string() + "' && " +
        (term_after ? program + " & sleep " + term_after + "; kill -TERM $!; wait $!" : program);
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir_ / "stdout.txt"),
                   ReadText(dir_ / "stderr.txt")};
    fs::remove(dir_ / "stdout.txt");
    fs::remove(dir_ / "stderr.txt");
    return run;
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

  const ProgramRun run = Run(kDummyDrivers);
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

// The command line keeps the conventions: --help and --version answer and end, anything else
// is one line and the usage on standard error, and exit code 2. None starts the game.
TEST_F(Program, TheCommandLineAnswersHelpAndVersionAndRefusesTheRest) {
  struct Case {
    const char* args;
    int exit_code;
    const char* out_starts;
    const char* err_starts;
  };
  const Case cases[] = {
      {"--help", 0, "usage: quillomar [OPTION]...\n", ""},
      {"--version", 0, "quillomar 1.0\n", ""},
      {"-h", 0, "usage: quillomar [OPTION]...\n", ""},
      {"--version --help", 0, "quillomar 1.0\n", ""},
      {"--windowed", 2, "", "quillomar: unknown option \"--windowed\"\nusage: quillomar"},
      {"--scaling blurry", 2, "",
       "quillomar: --scaling does not take \"blurry\"\nusage: quillomar"},
      {"mission3 --help", 2, "", "quillomar: unknown option \"mission3\"\nusage: quillomar"},
      {"'-\x1b[31m'", 2, "", "quillomar: unknown option \"-\\x1b[31m\"\nusage: quillomar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = Run(kDummyDrivers, c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.out.starts_with(c.out_starts)) << run.out;
    EXPECT_TRUE(run.err.starts_with(c.err_starts)) << run.err;
    EXPECT_EQ(c.exit_code == 0 ? run.err : run.out, "");
    EXPECT_FALSE(fs::exists(dir_ / "config.ini")) << "the game was started";
  }
}

// A FIFO in the place of a file is refused in one line instead of holding the start for ever:
// the game starts without it, or for a picture archive stops, and SIGTERM ends it as always.
// A settings file it could not read is left as it was.
TEST_F(Program, AFifoInAFilesPlaceIsRefusedAndSigtermStillEndsTheGame) {
  struct Case {
    const char* name;
    int exit_code;
  };
  for (const Case& c : {Case{"hiscore.dat", 0}, Case{"config.ini", 0}, Case{"sfx.dat", 0},
                        Case{"pic.dxg", 1}}) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ / c.name);
    ASSERT_EQ(::mkfifo((dir_ / c.name).c_str(), 0644), 0);
    const ProgramRun run = Run(kDummyDrivers, "", "2");
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.name), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_fifo(dir_ / c.name)) << "replaced";
    fs::remove(dir_ / c.name);
    if (c.name != std::string_view("config.ini") && c.name != std::string_view("hiscore.dat"))
      fs::copy_file(fs::path(testing::BuiltDataDir()) / c.name, dir_ / c.name);
    fs::remove(dir_ / "config.ini");
  }
}

// The real backend records what it hands the game: a game ended by SIGTERM leaves a whole
// recording that replays in the simulator to the same end. A recording that cannot be made,
// or one to show that is not whole, is one line and no window.
TEST_F(Program, ARecordingOfTheRealBackendReplaysAndAFileThatWillNotDoIsOneLine) {
  const ProgramRun recorded = Run(kDummyDrivers, "--record game.rec", "2");
  EXPECT_EQ(recorded.exit_code, 0) << recorded.err;
  EXPECT_EQ(recorded.err, "");
  const std::string recording = ReadText(dir_ / "game.rec");
  EXPECT_TRUE(recording.starts_with("quillomar recording 1\nversion " QLM_VERSION "\n"));
  EXPECT_NE(recording.find(" close\n"), std::string::npos) << "SIGTERM closed the game";
  const std::string replay = "'" + kSimProgram + "' --data '" +
                             dir_.string() + "' --replay '" + (dir_ / "game.rec").string() +
                             "' --verify >'" + (dir_ / "verify.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(replay.c_str()), 0) << ReadText(dir_ / "verify.txt");
  EXPECT_EQ(ReadText(dir_ / "verify.txt"), "no mission was completed\n");

  fs::create_directory(dir_ / "cut");
  std::ofstream(dir_ / "cut.rec")
      << recording.substr(0, recording.rfind('\n', recording.rfind(" close")) + 1);
  const struct {
    const char* args;
    int exit_code;
    std::string err;
  } refused[] = {
      {"--play cut.rec", 2, "quillomar: cut.rec, cut off after frame "},
      {"--play cut", 2, "quillomar: cut: not a regular file\n"},
      {"--record no/such/folder.rec", 1,
       "quillomar: cannot write no/such/folder.rec: No such file or directory\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = Run(kDummyDrivers, c.args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace qlm
