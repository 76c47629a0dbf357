#include "frontend/results.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/ranking.h"
#include "frontend/results_text.h"
#include "tests/frontend/screen_fixture.h"

namespace qlm {
namespace {

using testing::ScreenTest;

TEST(PlayedTimeText, MinutesSecondsAndTwoDigitHundredths) {
  const std::pair<int32_t, std::string_view> cases[] = {
      {125070, "2 min  5,07 sec"},
      {75300, "1 min  15,30 sec"},
      {61005, "1 min  1,00 sec"},  // the milliseconds are cut, not rounded
      {59999, "0 min  59,99 sec"},
      {0, "0 min  0,00 sec"},
      {3723450, "2 min  3,45 sec"},  // the hours are not shown
      {INT32_MAX, "31 min  23,64 sec"},
      {-1500, "0 min  0,00 sec"},  // a clock that ran backwards shows no time
  };
  for (const auto& [elapsed, text] : cases)
    EXPECT_EQ(PlayedTimeText(elapsed).view(), text) << elapsed << " ms";
}

TEST(KillRateText, ThreeDecimalsRoundedOnceToFiveSignificantDigitsAtMost) {
  struct Case {
    int32_t kills;
    int32_t elapsed_ms;
    std::string_view separator;
    std::string_view text;
  };
  const Case cases[] = {
      {1, 1536, ".", "39.063"},          // 39.0625: the half goes up
      {1, 256, ".", "234.380"},          // 234.375: five digits, the half goes up
      {1, 48600, ".", "1.235"},          // 1.234567
      {10, 48600, ".", "12.346"},        // 12.34567
      {27, 125070, ".", "12.953"},
      {3, 1000, ".", "180.000"},
      {1, 7, ".", "8571.400"},           // 8571.428...: one decimal left
      {5, 21, ".", "14286.000"},         // 14285.71...: whole
      {199999, 120000, ".", "100000.000"},  // 99999.5 rounds up to six digits
      {2000, 1000, ".", "120000.000"},   // from 100000 on: the whole number
      {INT32_MAX, 1, ".", "128849018820000.000"},
      {0, 1000, ".", "0.000"},
      {30, 0, ".", "0.000"},  // no time played: no division
      {30, -33, ".", "0.000"},
      {-1, 1536, ".", "-39.063"},
      {1, 1536, ",", "39,063"},  // the locale's separator
      {1, 1536, "", "39063"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KillRateText(c.kills, c.elapsed_ms, c.separator).view(), c.text)
        << c.kills << " kills in " << c.elapsed_ms << " ms";
}

TEST(WholeNumberText, DecimalWithSignAndWithoutPadding) {
  EXPECT_EQ(WholeNumberText(0).view(), "0");
  EXPECT_EQ(WholeNumberText(123).view(), "123");
  EXPECT_EQ(WholeNumberText(INT32_MIN).view(), "-2147483648");
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDecimalSeparator, FollowsTheEnvironmentAndLeavesTheProcessLocaleAlone) {
  const std::string locales = testing::MakeTempDir();
  const std::string build = "localedef -i de_DE -f UTF-8 " + locales + "/de_DE.UTF-8 2>/dev/null";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "cannot build a German locale here";
  const ScopedEnv path("LOCPATH", locales);
  const std::string before = setlocale(LC_NUMERIC, nullptr);
  {
    const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(UserDecimalSeparator().view(), ",");
  }
  {
    const ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(UserDecimalSeparator().view(), ".");
  }
  {
    const ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(UserDecimalSeparator().view(), ".") << "a locale that is not there";
  }
  EXPECT_EQ(setlocale(LC_NUMERIC, nullptr), before);
  std::filesystem::remove_all(locales);
}

// The digit sheet painted in one colour per glyph, so the ranking's strips can be read back.
struct RankingTest : ScreenTest {
  static constexpr uint16_t kDigit0 = 0x1000;
  static constexpr uint16_t kSeparator = 0x2000;

  RankingTest() {
    for (int d = 0; d < 10; ++d)
      FillRect(display().DigiSurface, XYWH(10 * d, 32, 10, 16), uint16_t(kDigit0 + d));
    FillRect(display().DigiSurface, XYWH(100, 32, 10, 16), kSeparator);
    world().GameState = kRanking;
  }

  // Place r's strip as text: a digit per glyph, ':' for the separator, '?' for anything else.
  std::string Strip(int place) {
    std::string text;
    for (int k = 0; k < 8; ++k) {
      const uint16_t pixel = display().BackBuffer.at(430 + 10 * k + 5, 136 + 25 * place + 8);
      if (pixel >= kDigit0 && pixel < kDigit0 + 10) text += char('0' + pixel - kDigit0);
      else text += pixel == kSeparator ? ':' : '?';
    }
    return text;
  }

  void SetTable(int mission, std::initializer_list<int32_t> values) {
    int j = 0;
    for (int32_t v : values) world().Hiscores[mission - 1][j++].Value = v;
  }
};

TEST_F(RankingTest, ScoresShowAsEightDigitsWithLeadingZeros) {
  for (int j = 0; j < kHiscoreEntries; ++j) world().Hiscores[1][j].Value = 10000 - 1000 * j;
  world().MissionMode = 2;
  DrawRanking(world(), display(), game.form.pictures());
  for (int r = 0; r < 10; ++r) {
    char expected[9];
    std::snprintf(expected, sizeof expected, "%08d", 10000 - 1000 * r);
    EXPECT_EQ(Strip(r), expected) << "place " << r + 1;
  }
}

TEST_F(RankingTest, TimesShowAsMinutesSecondsAndHundredths) {
  SetTable(3, {1200000, 1260000, 75300, 61005, 0, 3599999, 3600000});
  world().MissionMode = 3;
  DrawRanking(world(), display(), game.form.pictures());
  const std::string_view expected[] = {"20:00:00", "21:00:00", "01:15:30", "01:01:00",
                                       "00:00:00", "59:59:99", "00:00:00"};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(Strip(r), expected[r]) << "place " << r + 1;
}

// A damaged or crafted "hiscore.dat" can hold any value; the strip stays in its eight places.
TEST_F(RankingTest, AValueTooLongForEightDigitsShowsTheLargestThatFits) {
  SetTable(1, {123456789, INT32_MAX, INT32_MIN, 99999999});
  world().MissionMode = 1;
  DrawRanking(world(), display(), game.form.pictures());
  for (int r = 0; r < 4; ++r) EXPECT_EQ(Strip(r), "99999999") << "place " << r + 1;
  // The sheet's own glyphs are still whole.
  for (int d = 0; d < 10; ++d)
    EXPECT_EQ(display().DigiSurface.at(10 * d + 9, 47), kDigit0 + d) << "digit " << d;
}

}  // namespace
}  // namespace qlm
