// tests/run-sim-script.sh, the judge of every script test, run against a stand-in simulator
// that prints what each case asks of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/files.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

// Every case gets a directory of its own, with a fake simulator in it that plays back canned text
// and an exit code, and only the zero or non-zero exit of the judging script is compared with
// passes.
TEST(SimRunner, PassesOnlyTheExpectedOutputErrorsAndExitCode) {
  const struct {
    const char* what;
    std::string out, errors;
    int exit_code;
    std::string expected_out;
    std::optional<std::string> expected_errors;  // nullopt: no .err file
    bool passes;
  } cases[] = {
      {"output as expected", "{}\n", "", 0, "{}\n", std::nullopt, true},
      {"output differs", "{\"A\": 2}\n", "", 0, "{\"A\": 1}\n", std::nullopt, false},
      {"a failed frame on stderr", "{}\n", "quillomar: a frame failed\n", 0, "{}\n",
       std::nullopt, false},
      {"stderr as the .err expects", "{}\n", "expected\n", 0, "{}\n", "expected\n", true},
      {"stderr other than the .err", "{}\n", "other\n", 0, "{}\n", "expected\n", false},
      {"an .err that expects more", "{}\n", "", 0, "{}\n", "expected\n", false},
      {"a non-zero exit", "{}\n", "", 1, "{}\n", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const std::string dir = testing::MakeTempDir();
    WriteText(dir + "/says.out", c.out);
    WriteText(dir + "/says.err", c.errors);
    // The fake finds its two texts beside itself through $0 and ignores its arguments, so it needs
    // no quoting of the case's text into shell code.
    WriteText(dir + "/fake-sim", "#!/bin/sh\nhere=$(dirname \"$0\")\ncat \"$here/says.out\"\n"
                                 "cat \"$here/says.err\" >&2\nexit " +
                                     std::to_string(c.exit_code) + "\n");
    WriteText(dir + "/case.sim", "frames 1\n");
    WriteText(dir + "/case.out", c.expected_out);
    // A missing .err is a case of its own: with none, the row with text on stderr must fail, while
    // the same exit code with a matching .err passes.
    if (c.expected_errors) WriteText(dir + "/case.err", *c.expected_errors);
    const std::string command = "chmod +x " + dir + "/fake-sim && bash " + SourceDir() +
                                "/tests/run-sim-script.sh " + dir + "/fake-sim " + dir + " " +
                                dir + "/case.sim >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, and WEXITSTATUS means something only after a normal exit.
    // The ASSERT ends the whole test, so later cases do not run.
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status) == 0, c.passes) << c.what;
  }
}

}  // namespace
}  // namespace qlm
