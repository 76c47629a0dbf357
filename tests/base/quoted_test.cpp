/*
 * Checks how names and paths are escaped, quoted and shortened before they are shown in messages.
 */
#include "base/quoted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qlm {
namespace {

TEST(Quoted, EscapesWhatATerminalWouldActOnAndCutsLongNames) {
  struct Case {
    std::string name, quoted;
  };
  // The limit of 60 counts characters after escaping: 58 letters plus the four of \x01 would make
  // 62, so the escape is dropped whole and "..." marks the cut.
  const std::vector<Case> cases = {
      {"pic.dxg", "\"pic.dxg\""},
      {"", "\"\""},
      {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
      {std::string("nul\0end", 7), "\"nul\\x00end\""},
      {"\x1b[2J\x7f", "\"\\x1b[2J\\x7f\""},
      {"caf\xc3\xa9", "\"caf\\xc3\\xa9\""},
      {std::string(60, 'a'), "\"" + std::string(60, 'a') + "\""},
      {std::string(61, 'a'), "\"" + std::string(60, 'a') + "\"..."},
      {std::string(58, 'a') + "\x01", "\"" + std::string(58, 'a') + "\"..."},  // no half escape
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.name), c.quoted);
}

TEST(Quoted, APathIsQuotedOnlyWhereItNeedsIt) {
  const struct {
    std::string path, shown;
  } cases[] = {
      {"config.ini", "config.ini"},
      {"/home/ann/.local/share/quillomar/hiscore.dat",
       "/home/ann/.local/share/quillomar/hiscore.dat"},
      {"build-test/data/pic.dxg", "build-test/data/pic.dxg"},
      {"my games/pic.dxg", "\"my games/pic.dxg\""},
      {"caf\xc3\xa9/pic.dxg", "\"caf\\xc3\\xa9/pic.dxg\""},
      {"", "\"\""},
  };
  // A space or a byte that needs escaping brings the quotes; an empty path gets them too, so that
  // it still shows in a message.
  for (const auto& c : cases) EXPECT_EQ(QuotedWhereNeeded(c.path), c.shown);
}

}  // namespace
}  // namespace qlm
