/*
 * Checks how ReadCommandLine turns arguments into a CommandLine and what it prints on the way. An
 * empty exit code means the game should start; otherwise help and version go to the output stream
 * with code 0, and a complaint followed by the usage goes to the error stream with code 2. String
 * streams stand in for the real ones, and the usage is fetched through --help so that the other
 * checks can build on it. The last test holds the manual page against that same usage.
 */
#include "platform/sdl/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/build_tree.h"

namespace qlm {
namespace {

struct Answer {
  std::optional<int> exit_code;
  std::string out, err;
};

// Keeps only the exit code and the two texts; tests that need the files or screen options call
// ReadCommandLine themselves.
Answer Read(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const CommandLine line = ReadCommandLine(args, out, err);
  return {line.exit_code, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentsStartTheGame) {
  const Answer answer = Read({});
  EXPECT_FALSE(answer.exit_code);
  EXPECT_EQ(answer.out + answer.err, "");
}

// The first of --help and --version answers; an argument it does not know before them is
// the one named, on standard error with the usage, and exit code 2.
TEST(CommandLine, AnswersInOrderAndNamesTheFirstUnknownArgument) {
  // Taking the usage from the program spares the rows a copy of it. The check of its first line
  // guards against comparing with an empty or wrong text.
  const std::string usage = Read({"--help"}).out;
  ASSERT_TRUE(usage.starts_with("usage: quillomar [OPTION]...\n")) << usage;
  // Reading stops at the first argument that settles the answer, so --help before --bogus succeeds
  // and the reverse fails. Option names must match in case, and a newline inside an argument is
  // shown as \n to keep the message on one line.
  const struct {
    std::vector<std::string_view> args;
    int exit_code;
    std::string out, err;
  } cases[] = {
      {{"-h"}, 0, usage, ""},
      {{"--version"}, 0, "quillomar " QLM_VERSION "\n", ""},
      {{"--version", "--help"}, 0, "quillomar " QLM_VERSION "\n", ""},
      {{"--help", "--bogus"}, 0, usage, ""},
      {{"--bogus", "--help"}, 2, "", "quillomar: unknown option \"--bogus\"\n" + usage},
      {{"--Help"}, 2, "", "quillomar: unknown option \"--Help\"\n" + usage},
      {{""}, 2, "", "quillomar: unknown option \"\"\n" + usage},
      {{"-"}, 2, "", "quillomar: unknown option \"-\"\n" + usage},
      {{"a\nb"}, 2, "", "quillomar: unknown option \"a\\nb\"\n" + usage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : std::string(c.args[0]));
    const Answer answer = Read(c.args);
    EXPECT_EQ(answer.exit_code, c.exit_code);
    EXPECT_EQ(answer.out, c.out);
    EXPECT_EQ(answer.err, c.err);
  }
}

// --record and --play take a file each, and do not go together.
TEST(CommandLine, RecordAndPlayTakeAFileEach) {
  std::ostringstream out, err;
  const std::vector<std::string_view> record = {"--record", "my game.rec"};
  CommandLine line = ReadCommandLine(record, out, err);
  EXPECT_FALSE(line.exit_code);
  EXPECT_EQ(line.record_file, "my game.rec");
  EXPECT_FALSE(line.play_file);
  const std::vector<std::string_view> play = {"--play", "--help"};  // a file of that name
  // The word after --play is taken as its value without being looked at as an option, so no help
  // is printed.
  line = ReadCommandLine(play, out, err);
  EXPECT_FALSE(line.exit_code);
  EXPECT_EQ(line.play_file, "--help");
  // Both calls wrote to the same two streams, so this one check covers them both.
  EXPECT_EQ(out.str() + err.str(), "");

  const std::string usage = Read({"--help"}).out;
  // An empty error text marks the row that succeeds: --version answers before the missing file of
  // --play is noticed, so the exit code is 0.
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } refused[] = {
      {{"--record"}, "quillomar: --record wants a FILE\n"},
      {{"--version", "--play"}, ""},
      {{"--play"}, "quillomar: --play wants a FILE\n"},
      {{"--record", "a", "--play", "b"}, "quillomar: --record and --play do not go together\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.err);
    const Answer answer = Read(c.args);
    EXPECT_EQ(answer.exit_code, c.err.empty() ? 0 : 2);
    EXPECT_EQ(answer.err, c.err.empty() ? "" : c.err + usage);
  }
  EXPECT_NE(usage.find("    --record FILE   play, and record the game in FILE\n"), std::string::npos)
      << usage;
}

// The screen's options: the last of --window and --fullscreen holds, and --scaling takes
// fit or integer, in any case.
TEST(CommandLine, TheScreenOptionsSayHowTheWindowStarts) {
  // No value means the option was not given, which is kept apart from an explicit --fullscreen,
  // which gives false. A repeated option overrides the earlier one, so "Integer" followed by "FIT"
  // gives kFit.
  const struct {
    std::vector<std::string_view> args;
    std::optional<bool> window;
    std::optional<Scaling> scaling;
  } cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"--window"}, true, std::nullopt},
      {{"--window", "--fullscreen"}, false, std::nullopt},
      {{"--fullscreen", "--window", "--scaling", "integer"}, true, Scaling::kInteger},
      {{"--scaling", "Integer", "--scaling", "FIT"}, std::nullopt, Scaling::kFit},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    const CommandLine line = ReadCommandLine(c.args, out, err);
    EXPECT_FALSE(line.exit_code);
    EXPECT_EQ(line.window, c.window);
    EXPECT_EQ(line.scaling, c.scaling);
    EXPECT_EQ(out.str() + err.str(), "");
  }
  const std::string usage = Read({"--help"}).out;
  for (const auto& [args, err] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
           {{"--scaling", "blurry"}, "quillomar: --scaling does not take \"blurry\"\n"},
           {{"--scaling"}, "quillomar: --scaling wants a MODE\n"},
       }) {
    const Answer answer = Read(args);
    EXPECT_EQ(answer.exit_code, 2);
    EXPECT_EQ(answer.err, err + usage);
  }
  EXPECT_NE(usage.find("--scaling MODE  fit: the picture as large as it fits; integer: as large "
                       "as whole\n                      factors make it"),
            std::string::npos)
      << usage;
}

// Whether the roff text names the word on its own, not inside a longer one.
bool Names(const std::string& roff, const std::string& word) {
  // The search moves on by one character after a rejected match, so a word found first inside a
  // longer one can still be found alone later. For example, \-h also occurs within \-\-help, but
  // there a dash stands before it and the match is refused.
  for (std::size_t at = roff.find(word); at != std::string::npos; at = roff.find(word, at + 1)) {
    // The start and the end of the text count as line breaks, so a word at either edge can match
    // and no index leaves the string.
    const char before = at == 0 ? '\n' : roff[at - 1];
    const char after = at + word.size() < roff.size() ? roff[at + word.size()] : '\n';
    if ((before == ' ' || before == '\n') && (after == ' ' || after == '\n' || after == '"'))
      return true;
  }
  return false;
}

// The manual lists every option the usage shows.
TEST(CommandLine, TheManualListsEveryOption) {
  std::ifstream page(SourceDir() + "/packaging/quillomar.6.in");
  const std::string manual{std::istreambuf_iterator<char>(page), {}};
  // A page that cannot be opened reads as empty text, and this stops the test there with a clear
  // cause.
  ASSERT_FALSE(manual.empty());
  std::istringstream usage(Read({"--help"}).out);
  int options = 0;
  for (std::string word; usage >> word;) {
    // Words such as FILE or a lone dash are not options and are skipped.
    if (!word.starts_with("-") || word.size() < 2) continue;
    // In a list of spellings such as "-h," the comma sticks to the word and would spoil the
    // search.
    if (word.ends_with(",")) word.pop_back();
    std::string in_roff;
    // Roff writes a literal dash as \-, so --play must be looked up as \-\-play.
    for (char c : word) in_roff += c == '-' ? "\\-" : std::string(1, c);
    EXPECT_TRUE(Names(manual, in_roff)) << word;
    ++options;
  }
  // Without this, a usage in which no option was recognised would pass with nothing compared.
  EXPECT_GT(options, 0);
}

}  // namespace
}  // namespace qlm
