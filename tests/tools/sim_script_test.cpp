#include "tools/sim/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

using testing::GameFixture;

struct ScriptRun {
  int code;
  std::string out;
  std::string errors;
};

ScriptRun RunText(GameFixture& game, const std::string& text) {
  std::istringstream script(text);
  std::ostringstream out, errors;
  const int code = RunScript(script, {}, game.form, game.platform, out, errors);
  return {code, out.str(), errors.str()};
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
    GameFixture game;
    const ScriptRun run = RunText(game, c.script);
    EXPECT_EQ(run.code, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << run.errors;
  }
}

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
  EXPECT_EQ(game.platform.Ticks(), HeadlessPlatform::kStartTicks + 500);
}

TEST(SimScript, QuitClosesTheFormAndIgnoresTheRest) {
  GameFixture game;
  const ScriptRun run = RunText(game, "frames 2\nquit\nnot even a command\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"event\": \"closed\", \"FrameCount\": 2}\n");
  EXPECT_TRUE(game.form.closed());
}

TEST(SimScript, ShotWritesTheLastFrameAsAPng) {
  GameFixture game;
  EXPECT_EQ(RunText(game, "shot before.png\n").code, 2) << "no frame yet";
  const std::string file = testing::MakeTempDir() + "/frame.png";
  ASSERT_EQ(RunText(game, "frames 1\nshot " + file + "\n").code, 0);
  std::ifstream in(file, std::ios::binary);
  std::string header(24, '\0');
  in.read(header.data(), 24);
  EXPECT_EQ(header.substr(1, 3), "PNG");
  const auto be32 = [&](int at) {
    return (uint8_t(header[at]) << 24) | (uint8_t(header[at + 1]) << 16) |
           (uint8_t(header[at + 2]) << 8) | uint8_t(header[at + 3]);
  };
  EXPECT_EQ(be32(16), kScreenWidth);
  EXPECT_EQ(be32(20), kScreenHeight);
}

}  // namespace
}  // namespace qlm
