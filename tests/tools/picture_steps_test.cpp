// How a changed picture is found, looked at and recorded anew: tests/run-sim-script.sh names
// the line of the dump whose FrameHash changed and the tests/pictures/shot.sh command that
// draws that step, and tests/pictures/record.sh takes in new pictures and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/support/build_tree.h"
#include "tests/support/files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shell.h"

namespace qlm {
namespace {

using testing::Ran;
using testing::Shell;

const std::string kTests = SourceDir() + "/tests";

// A script whose picture dump (line 5) comes after an include that dumps too, so the lines
// a run prints are not the script's lines.
class PictureSteps : public ::testing::Test {
 protected:
  PictureSteps() {
    WriteText(dir + "/flight.simh", "set GameState 1\ndump GameState\n");
    WriteText(script, "frames 1\ninclude flight.simh\n# a comment\nframes 3\n"
                      "dump FrameCount FrameHash\nframes 1\ndump FrameCount\n");
    const Ran run = Shell(kSimProgram + " --seed 1 --data " + data + " --workdir " + dir + " " + script);
    EXPECT_EQ(run.status, 0) << run.output;
    output = run.output;
  }
  Ran Judge() const {
    return Shell("bash " + kTests + "/run-sim-script.sh " + kSimProgram + " " + data + " " + script);
  }
  Ran Record() const {
    return Shell("bash " + kTests + "/pictures/record.sh " + kSimProgram + " " + data + " " + script);
  }
  // The output with the picture's hash, or another of its values, told wrong.
  std::string WithOtherHash() const {
    return std::regex_replace(output, std::regex("\"FrameHash\": \"[0-9a-f]+\""),
                              "\"FrameHash\": \"0123456789abcdef\"");
  }
  std::string WithOtherFrameCount() const {
    return std::regex_replace(output, std::regex("\"FrameCount\": 5}"), "\"FrameCount\": 6}");
  }

  std::string dir = testing::MakeTempDir();
  std::string script = dir + "/steps.sim";
  std::string expected = dir + "/steps.out";
  std::string data = testing::BuiltDataDir();
  std::string output;
};

TEST_F(PictureSteps, AChangedPictureNamesItsDumpAndTheShotOfItShowsThatStep) {
  WriteText(expected, WithOtherHash());
  const Ran judged = Judge();
  EXPECT_NE(judged.status, 0);
  EXPECT_NE(judged.output.find("the pictures of " + script + " changed, and nothing else"),
            std::string::npos)
      << judged.output;
  std::smatch shot;
  ASSERT_TRUE(std::regex_search(judged.output, shot,
                                std::regex(script + ", line 5: the picture changed \\(FrameHash "
                                                    "0123456789abcdef, now [0-9a-f]{16}\\); to "
                                                    "look at it: (bash \\S+ \\S+ \\S+ \\S+ 5) "
                                                    "\\S+\\.png")))
      << judged.output;
  EXPECT_NE(judged.output.find("record them anew: bash " + kTests + "/pictures/record.sh"),
            std::string::npos);

  // The named command draws what the script shows at that line.
  const Ran drawn = Shell(shot[1].str() + " " + dir + "/step.png");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  WriteText(dir + "/direct.sim", "frames 1\ninclude flight.simh\nframes 3\nshot " + dir +
                                     "/direct.png\n");
  ASSERT_EQ(Shell(kSimProgram + " --data " + data + " --workdir " + dir + " " + dir + "/direct.sim").status,
            0);
  const std::string picture = ReadText(dir + "/step.png");
  EXPECT_FALSE(picture.empty());
  EXPECT_EQ(picture, ReadText(dir + "/direct.png"));
}

TEST_F(PictureSteps, ATestWithoutItsOutputFails) {
  const Ran judged = Judge();
  EXPECT_NE(judged.status, 0);
  EXPECT_NE(judged.output.find("has no " + expected), std::string::npos) << judged.output;
}

TEST_F(PictureSteps, RecordingTakesInNewPicturesAndNothingElse) {
  WriteText(expected, WithOtherFrameCount());
  EXPECT_NE(Record().status, 0);
  EXPECT_EQ(ReadText(expected), WithOtherFrameCount()) << "a change of behaviour stays to read";

  WriteText(expected, WithOtherHash());
  const Ran recorded = Record();
  EXPECT_EQ(recorded.status, 0) << recorded.output;
  EXPECT_NE(recorded.output.find(script + ", line 5: the picture changed"), std::string::npos);
  EXPECT_EQ(ReadText(expected), output);
  EXPECT_EQ(Judge().status, 0);

  std::remove(expected.c_str());
  EXPECT_EQ(Record().status, 0);
  EXPECT_EQ(ReadText(expected), output) << "a new script gets its whole output";
}

}  // namespace
}  // namespace qlm
