/*
 * Feeds short scripts to RunScript and checks the three things it gives back: the exit code, the
 * text on the output stream and the text on the error stream. The RunText helpers wrap a string as
 * a stream, run it against a live form and platform, and gather the three into a ScriptRun. The
 * form and platform are passed by reference, so two runs on one fixture carry on the same game,
 * which the shot and frame hash tests depend on. Tests of includes also pass the script's path,
 * since a stream alone cannot say where it came from.
 */
#include "tools/sim/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/error.h"
#include "tests/support/files.h"
#include "tests/support/game_fixture.h"
#include "tools/sim/frame_capture.h"

namespace qlm {
namespace {

using testing::GameFixture;

// In these tests code is 0 for a script that ran through or quit, and 2 for one stopped at a line
// that could not be carried out.
struct ScriptRun {
  int code;
  std::string out;
  std::string errors;
};

// file is the path the script is taken to have; the empty default serves scripts that include
// nothing.
ScriptRun RunText(Game& form, HeadlessPlatform& platform, const std::string& text,
                  const std::filesystem::path& file = {}) {
  std::istringstream script(text);
  std::ostringstream out, errors;
  const int code = RunScript(script, file, form, platform, out, errors);
  return {code, out.str(), errors.str()};
}

ScriptRun RunText(GameFixture& game, const std::string& text) {
  return RunText(game.form, game.platform, text);
}

TEST(SimScript, BadLinesStopTheRunNamingTheLine) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames x\n", "line 1: expected a frame count"},
      {"frames 1\n\n# note\nfly away\n", "line 4: unknown command 'fly'"},
      {"key sideways UP\n", "line 1: key wants down, up or press"},
      {"key down NOSUCHKEY\n", "line 1: expected a key name"},
      {"mouse move 10\n", "line 1: expected a y coordinate"},
      {"clock 50\n", "line 1: clock wants +MS"},
      {"set Nothing 1\n", "line 1: set Nothing: no variable Nothing"},
      {"dump Nothing\n", "line 1: dump Nothing: no variable Nothing"},
      {"frames 1 2\n", "line 1: unexpected '2'"},
  };
  for (const auto& c : cases) {
    // A new game for each case, since commands ahead of the bad line, such as "frames 1", have
    // already run when the script stops.
    GameFixture game;
    const ScriptRun run = RunText(game, c.script);
    EXPECT_EQ(run.code, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << run.errors;
  }
}

// ThrustKey reads 1 because its key went down and was not let go, and the first dump lists its
// keys in the order the script asked for them. Keys may be given by name or by number, and a note
// may follow a command on its line.
TEST(SimScript, KeysReachTheFormAndSoundsAreListedOncePerDump) {
  GameFixture game;
  const ScriptRun run = RunText(game,
                          "key down UP  # thrust\n"
                          "key press 17\n"
                          "dump ThrustKey FireKey Sounds\n"
                          "clock +500\n"
                          "dump Sounds\n");
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(run.out,
            "{\"ThrustKey\": 1, \"FireKey\": 0, \"Sounds\": []}\n"
            "{\"Sounds\": []}\n");
  // Exactly 500 past the start: the key and dump commands took no time on the platform's clock,
  // only "clock +500" did.
  EXPECT_EQ(game.platform.Ticks(), HeadlessPlatform::kStartTicks + 500);
}

// The last line would give code 2 if it were read as a command, so code 0 shows that reading stops
// at quit. The closing event carries the count of the frames run before it, here 2.
TEST(SimScript, QuitClosesTheFormAndIgnoresTheRest) {
  GameFixture game;
  const ScriptRun run = RunText(game, "frames 2\nquit\nnot even a command\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"event\": \"closed\", \"FrameCount\": 2}\n");
  EXPECT_TRUE(game.form.closed());
}

TEST(SimScript, ShotWritesTheLastFrameAsAPng) {
  GameFixture game;
  // This must come first, as the next run presents a frame on the same platform, after which a
  // shot has something to write.
  EXPECT_EQ(RunText(game, "shot before.png\n").code, 2) << "no frame yet";
  const std::string file = testing::MakeTempDir() + "/frame.png";
  ASSERT_EQ(RunText(game, "frames 1\nshot " + file + "\n").code, 0);
  std::ifstream in(file, std::ios::binary);
  // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
  // width at 16 and the height at 20, high byte first.
  std::string header(24, '\0');
  in.read(header.data(), 24);
  EXPECT_EQ(header.substr(1, 3), "PNG");
  // The casts to uint8_t matter where char is signed: a byte such as 0x80 would otherwise widen to
  // a negative number and spoil the bits above it. The bytes 00 00 01 40 give 256 + 64 = 320.
  const auto be32 = [&](int at) {
    return (uint8_t(header[at]) << 24) | (uint8_t(header[at + 1]) << 16) |
           (uint8_t(header[at + 2]) << 8) | uint8_t(header[at + 3]);
  };
  EXPECT_EQ(be32(16), kScreenWidth);
  EXPECT_EQ(be32(20), kScreenHeight);
}

// y.simh exists only in setup/, so the nested include works only when it is looked up beside
// ship.simh, not beside main.sim.
TEST(SimScript, IncludeRunsAnotherFileFoundBesideTheOneThatNamesIt) {
  const std::filesystem::path dir = testing::MakeTempDir();
  WriteText(dir / "main.sim", "include setup/ship.simh\ndump ShipX ShipY\n");
  WriteText(dir / "setup/ship.simh", "# a shared set-up\nset ShipX 1234\ninclude y.simh\n");
  WriteText(dir / "setup/y.simh", "set ShipY 99\n");
  GameFixture game;
  std::ifstream main(dir / "main.sim");
  std::ostringstream out, errors;
  EXPECT_EQ(RunScript(main, dir / "main.sim", game.form, game.platform, out, errors), 0)
      << errors.str();
  EXPECT_EQ(out.str(), "{\"ShipX\": 1234, \"ShipY\": 99}\n");
}

TEST(SimScript, ABadIncludeStopsTheRunNamingEachFileAndLine) {
  const std::filesystem::path dir = testing::MakeTempDir();
  WriteText(dir / "bad.simh", "frames 1\nfly away\n");
  WriteText(dir / "a.simh", "include b.simh\n");
  WriteText(dir / "b.simh", "\ninclude ./a.simh\n");
  std::filesystem::create_directories(dir / "folder.simh");
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\ninclude bad.simh\n", "line 2: in bad.simh, line 2: unknown command 'fly'"},
      {"include a.simh\n",
       "line 1: in a.simh, line 1: in b.simh, line 2: include ./a.simh: it is already being run"},
      {"include self.sim\n", "line 1: include self.sim: it is already being run"},
      {"include missing.simh\n", "line 1: include: no script file"},
      {"include folder.simh\n", "line 1: include: no script file"},
      {"include\n", "line 1: include wants a file name"},
  };
  for (const auto& c : cases) {
    // The text is also put on disk under the path handed to RunText, so that "include self.sim"
    // names a real file that is the one being run.
    WriteText(dir / "self.sim", c.script);
    GameFixture game;
    const ScriptRun run = RunText(game.form, game.platform, c.script, dir / "self.sim");
    EXPECT_EQ(run.code, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << run.errors;
  }
}

// The key is present from the start, as null, and turns into a quoted string of 16 hex digits once
// a frame has been shown.
TEST(SimScript, FrameHashIsNullUntilAFrameIsPresented) {
  GameFixture game;
  const ScriptRun before = RunText(game, "dump FrameHash\n");
  EXPECT_EQ(before.out, "{\"FrameHash\": null}\n");
  const ScriptRun after = RunText(game, "frames 1\ndump FrameHash\n");
  char expected[64];
  // The longest text is 15 characters, 16 digits and 3 more, 34 in all, well within the 64. The
  // cast makes the argument match %llx whatever type the hash has on the platform.
  std::snprintf(expected, sizeof expected, "{\"FrameHash\": \"%016llx\"}\n",
                static_cast<unsigned long long>(FrameHash(game.platform.LastFrame())));
  EXPECT_EQ(after.out, expected);
  const ScriptRun all = RunText(game, "dump\n");
  // Adding 1 skips the opening brace. The comma before the key and the closing brace after its
  // value together show that it ends the object.
  EXPECT_NE(all.out.find(std::string(", ") + (expected + 1)), std::string::npos)
      << "the last key of a whole dump";
}

// With no pixels nothing is mixed in, so the result is the starting value of 64-bit FNV-1a.
TEST(SimFrameHash, IsFnv1aOfEachPixelLowByteFirst) {
  EXPECT_EQ(FrameHash({}), 0xcbf29ce484222325u);
  const uint16_t pixels[] = {0x0061, 0x1234};
  // The bytes go in as 61 00 34 12; taking the high byte first would mix 00 61 12 34 and end
  // elsewhere.
  EXPECT_EQ(FrameHash(pixels), 0xac3c45820e161286u);
}

// A screen that fails on every hand-over, as a frame failing on bad data would.
struct FailingPresent : HeadlessPlatform {
  using HeadlessPlatform::HeadlessPlatform;
  void Present(const uint16_t*, int) override { throw GameError("the screen is gone"); }
};

TEST(SimScript, FailedFramesAreCountedOnTheErrorStreamAndTheRunGoesOn) {
  // GameFixture brings its own platform, so only its options are borrowed here, and the form is
  // created and shown by hand before the script runs.
  FailingPresent platform(GameFixture::DefaultOptions());
  Game form(platform);
  form.Create();
  form.Show();
  ::testing::internal::CaptureStderr();  // the game's own report of each failure
  // A frame whose hand-over throws still counts in FrameCount and leaves the code at 0; the three
  // failures end up as one total on the error stream.
  const ScriptRun run = RunText(form, platform, "frames 3\ndump FrameCount\n");
  const std::string reports = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"FrameCount\": 3}\n");
  EXPECT_EQ(run.errors, "quillomar-sim: frames or handlers that failed: 3\n");
  EXPECT_NE(reports.find("the screen is gone"), std::string::npos) << reports;
}

}  // namespace
}  // namespace qlm
