// quillomar-sim --replay: a recorded game replayed as fast as the machine goes ends with the
// dump the recorded game had, --verify tells the claims it reaches, --shots keeps frames, and
// a recording that cannot be read or that parts is refused with its line or its frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/build_tree.h"
#include "tests/support/files.h"
#include "tests/support/recorded_session.h"
#include "tests/support/shell.h"
#include "tools/sim/commands.h"
#include "tools/sim/replay.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;
using testing::Shell;


// Mission 2 under the name "Zed", given up, then the title's quit: the recording, the dump
// the recorded game ends with, and its claim.
class SimReplay : public ::testing::Test {
 protected:
  SimReplay() {
    testing::RecordedSession session;
    session.Launch(2, 0, "Zed");
    session.Fly(200);
    session.Surrender();
    claim = MissionClaim(session.world());
    // The confirming click came before the frame after the one it saw.
    claim_frame = session.world().FrameCount - 1;
    session.Click(100, 420);
    session.Click(300, 348);
    EXPECT_TRUE(session.game.closed());
    last_frame = session.world().FrameCount;
    std::ostringstream dump;
    ScriptCommands commands(session.game, session.machine, dump);
    try {
      commands.Run("dump");
    } catch (const FormClosed&) {
      commands.Closed();
    }
    recorded_dump = dump.str();
    std::ofstream(file, std::ios::binary) << session.Finish();
  }

  testing::Ran Replay(const std::string& options, const std::string& recording = "") const {
    return Shell("{ " + kSimProgram + " --data " + testing::BuiltDataDir() + " --replay " +
                 (recording.empty() ? file : recording) + " " + options + " 2>" + dir +
                 "/errors.txt; }");
  }
  std::string Errors() const { return ReadText(dir + "/errors.txt"); }
  // The recording with its first line that starts with `line` put in place of `by`.
  std::string Edited(const std::string& line, const std::string& by) const {
    std::string text = ReadText(file);
    const std::size_t at = text.find("\n" + line) + 1;
    text.replace(at, text.find('\n', at) - at, by);
    const std::string edited = dir + "/edited.rec";
    std::ofstream(edited, std::ios::binary) << text;
    return edited;
  }

  const std::string dir = testing::MakeTempDir();
  const std::string file = dir + "/game.rec";
  std::string recorded_dump, claim;
  int32_t claim_frame = 0, last_frame = 0;
};

TEST_F(SimReplay, EndsWithTheDumpTheRecordedGameHad) {
  const testing::Ran run = Replay("");
  EXPECT_EQ(run.status, 0) << Errors();
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(run.output, recorded_dump);
  EXPECT_TRUE(run.output.ends_with("\n{\"event\": \"closed\", \"FrameCount\": " +
                                   std::to_string(last_frame) + "}\n"))
      << run.output.substr(run.output.size() - 100);
  EXPECT_NE(run.output.find("\"PlayerName\": \"Zed\""), std::string::npos);
}

TEST_F(SimReplay, VerifyTellsTheClaimsTheReplayReaches) {
  const testing::Ran run = Replay("--verify");
  EXPECT_EQ(run.status, 0) << Errors();
  EXPECT_EQ(run.output, "frame " + std::to_string(claim_frame) + ": " + claim + "\n");
  EXPECT_TRUE(claim.starts_with("mission 2, score ")) << claim;
  EXPECT_TRUE(claim.ends_with(" ms, name \"Zed\"")) << claim;

  // A score made larger in the file: the replay tells the score it reaches, and fails.
  const std::string forged = Edited(std::to_string(claim_frame) + " claim",
                                    std::to_string(claim_frame) + " claim mission 2, score "
                                    "99999, time 1 ms, name \"Zed\"");
  const testing::Ran refused = Replay("--verify", forged);
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.output, "frame " + std::to_string(claim_frame) + ": " + claim + "\n");
  EXPECT_EQ(Errors(), "quillomar-sim: " + forged + ": the replay parted from the recording at frame " +
                          std::to_string(claim_frame) + ": the replay reaches " + claim +
                          ", where the recording claims mission 2, score 99999, time 1 ms, name "
                          "\"Zed\"\n");
}

TEST_F(SimReplay, ShotsKeepAFrameNowAndThenAndTheLast) {
  const std::string shots = dir + "/shots";
  const testing::Ran run = Replay("--verify --shots " + shots);
  EXPECT_EQ(run.status, 0) << Errors();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(shots)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  const int last = last_frame;
  std::vector<std::string> expected;
  for (int frame = kReplayShotEvery; frame < last; frame += kReplayShotEvery)
    expected.push_back("frame-" + std::string(6 - std::to_string(frame).size(), '0') +
                       std::to_string(frame) + ".png");
  expected.push_back("frame-000" + std::to_string(last) + ".png");
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(ReadText(shots + "/" + names[0]).starts_with("\x89PNG"));
}

// Refused before the replay: exit 2 with the line; parted in it: exit 3 with the frame, and no
// dump of a game that is not the recorded one. Another version is told, and replays the same.
TEST_F(SimReplay, ARecordingThatCannotBeReadOrPartsIsRefused) {
  const std::string text = ReadText(file);
  const std::string cut = dir + "/cut.rec";
  std::ofstream(cut, std::ios::binary) << text.substr(0, text.rfind('\n', text.rfind(" end ")) + 1);
  testing::Ran run = Replay("", cut);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_TRUE(Errors().starts_with("quillomar-sim: " + cut + ", cut off after frame ")) << Errors();

  run = Replay("", Edited("10 state", "10 state 0000000000000000"));
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Errors(), "quillomar-sim: " + dir + "/edited.rec: the replay parted from the recording "
                      "at frame 10: the game's states are not the ones recorded\n");

  run = Replay("", Edited("version", "version 0.9"));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, recorded_dump);
  EXPECT_EQ(Errors(), "quillomar-sim: " + dir + "/edited.rec: recorded by version 0.9, replayed by "
                      "version 1.0: the checks tell whether it still plays the same\n");
}

TEST_F(SimReplay, OptionsThatDoNotGoWithAReplayAreRefused) {
  for (const std::string options : {"script.sim", "--seed 2", "--workdir /tmp"}) {
    SCOPED_TRACE(options);
    EXPECT_EQ(Replay(options).status, 2);
    EXPECT_NE(Errors().find("usage: quillomar-sim"), std::string::npos) << Errors();
  }
  for (const std::string& options : {std::string("--verify"), "--shots " + dir}) {
    SCOPED_TRACE(options);
    const testing::Ran run = Shell(kSimProgram + " " + options + " </dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.output.starts_with("quillomar-sim: --verify and --shots go with --replay\n"))
        << run.output;
  }
  const testing::Ran run = Shell(kSimProgram + " --data " + dir + " --replay " + file);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("pic.dxg"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qlm
