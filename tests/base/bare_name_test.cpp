/*
 * Checks which names IsBareName accepts as a single file name with no way out of its folder.
 */
#include "base/bare_name.h"

#include <gtest/gtest.h>

#include <string>

namespace qlm {
namespace {

TEST(BareName, IsOneNameInsideItsFolder) {
  // The NUL case gives its length, 3; a plain literal would end at the NUL and test "a" instead.
  const struct {
    std::string name;
    bool bare;
  } cases[] = {
      {"pic.dxg", true},
      {"hiscore.dat", true},
      {".hidden", true},
      {"a.b.c", true},
      {"player ships", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a..b", false},
      {"../config.ini", false},
      {"/etc/passwd", false},
      {"a/b", false},
      {"a\\b", false},
      {"..\\config.ini", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBareName(c.name), c.bare) << '"' << c.name << '"';
}

}  // namespace
}  // namespace qlm
