/*
 * Draws the panel readouts and reads them back as text, so that expectations can be plain strings.
 * The fixture draws onto a cleared back buffer and matches the shown cells against the glyphs of
 * the digit sheet. Numbers are composed in a work area on that same sheet, so the tests also check
 * that the glyphs beside it survive. The last tests drive the digit writer directly, without a
 * world or a screen.
 */
#include "scenery/readouts.h"

#include <gtest/gtest.h>

#include <string>

#include "scenery/digits.h"
#include "tests/scenery/scenery_fixture.h"

namespace qlm {
namespace {

using testing::SceneryTest;

class ReadoutsTest : public SceneryTest {
 protected:
  // Equal ticks mean no mission time has passed, until a test moves NowTicks.
  ReadoutsTest() {
    w.NowTicks = 1000000;
    w.MissionStartTicks = 1000000;
  }
  // The glyphs shown at (x, y), one per position, read back against the digit sheet: the
  // digits, ':' for the separator, '?' for anything else.
  std::string Read(int x, int y, int positions, DigitSize size) const {
    // Small glyphs are 10 by 16 pixels in the sheet's row at y 32, big ones 20 by 32 at y 0.
    const int w_ = size == DigitSize::kSmall ? 10 : 20, h = size == DigitSize::kSmall ? 16 : 32;
    const int row = size == DigitSize::kSmall ? 32 : 0;
    std::string text;
    for (int i = 0; i < positions; ++i) {
      char glyph = '?';
      // The small row has an eleventh cell, the separator, at x 100; the big digits are tried from
      // 0 to 9 only.
      for (int d = 0; d <= (size == DigitSize::kSmall ? 10 : 9); ++d)
        if (Shown(x + w_ * i, y, XYWH(0, 0, w_, h)) ==
            Cell(display.DigiSurface, XYWH(w_ * d, row, w_, h)))
          glyph = d == 10 ? ':' : static_cast<char>('0' + d);
      text += glyph;
    }
    return text;
  }
  std::string Score() const { return Read(16, 440, 8, DigitSize::kSmall); }
  std::string Time() const { return Read(112, 440, 8, DigitSize::kSmall); }
  std::string Kills() const { return Read(228, 440, 4, DigitSize::kSmall); }
  std::string Speed() const { return Read(410, 56, 3, DigitSize::kBig); }
  void Draw() {
    // Without clearing, glyphs left by the previous case could be read as this one's.
    FillSurface(display.BackBuffer, 0);
    DrawReadouts(w, display);
  }
};

TEST_F(ReadoutsTest, ScoreAndKillsShowWithLeadingZerosAndTheLargestThatFits) {
  struct Case {
    int32_t score, kills;
    const char *score_shown, *kills_shown;
  };
  // A number too long for its field shows as all nines, not as its last digits: 12345 kills give
  // 9999, not 2345.
  const Case cases[] = {
      {0, 0, "00000000", "0000"},
      {123, 17, "00000123", "0017"},
      {99999999, 9999, "99999999", "9999"},
      {123456789, 12345, "99999999", "9999"},
      {2147483647, 2147483647, "99999999", "9999"},
  };
  // Copied before the first draw, since drawing writes into the sheet itself.
  const Surface sheet = [&] {
    Surface copy(220, 64);
    BlitFast(copy, 0, 0, display.DigiSurface, XYWH(0, 0, 110, 64), Copy::kOpaque);
    return copy;
  }();
  for (const Case& c : cases) {
    w.Score = c.score;
    w.Kills = c.kills;
    Draw();
    EXPECT_EQ(Score(), c.score_shown);
    EXPECT_EQ(Kills(), c.kills_shown);
    // The sheet's own glyphs, left of the work area, stay whole.
    EXPECT_EQ(Cell(display.DigiSurface, XYWH(0, 0, 110, 64)), Cell(sheet, XYWH(0, 0, 110, 64)))
        << c.score;
  }
}

// Minutes, seconds and hundredths: down from three minutes in mission 1, to 0 and no
// further; up in missions 2 and 3, the minutes wrapping after 59.
TEST_F(ReadoutsTest, TheMissionTimeCountsDownInMissionOneAndUpInTheOthers) {
  struct Case {
    int32_t mission, elapsed;
    const char* shown;
  };
  // Hundredths are cut, not rounded: in mission 1, 61234 ms leave 118766 ms, which is 1 min 58.766
  // s and shows 01:58:76.
  const Case cases[] = {
      {1, 0, "03:00:00"},       {1, 33, "02:59:96"},      {1, 61234, "01:58:76"},
      {1, 179999, "00:00:00"},  {1, 180000, "00:00:00"},  {1, 250000, "00:00:00"},
      {2, 0, "00:00:00"},       {2, 33, "00:00:03"},      {3, 754321, "12:34:32"},
      {2, 3599990, "59:59:99"}, {3, 3660000, "01:00:00"},
  };
  for (const Case& c : cases) {
    w.MissionMode = c.mission;
    w.NowTicks = w.MissionStartTicks + c.elapsed;
    Draw();
    EXPECT_EQ(Time(), c.shown) << "mission " << c.mission << " after " << c.elapsed;
  }
}

// Twice the speed in three big digits; a fourth digit is composed but not shown.
TEST_F(ReadoutsTest, TheSpeedReadoutShowsTwiceTheSpeed) {
  struct Case {
    int32_t speed;
    const char* shown;
  };
  // Speed 600 doubles to 1200, of which the last three digits show. A negative speed shows its
  // magnitude, and 2000000000, whose double exceeds 32 bits, shows nines.
  const Case cases[] = {{0, "000"},   {5, "010"},  {72, "144"},        {360, "720"},
                        {600, "200"}, {-3, "006"}, {2000000000, "999"}};
  for (const Case& c : cases) {
    w.ShipSpeed = c.speed;
    Draw();
    EXPECT_EQ(Speed(), c.shown) << c.speed;
  }
}

TEST_F(ReadoutsTest, ThePanelPieceSitsInItsSocket) {
  Draw();
  // The source is given by its edges: 483 - 425 = 58 wide and 70 - 30 = 40 high, the size compared
  // on screen.
  EXPECT_EQ(Shown(327, 425, XYWH(0, 0, 58, 40)), Cell(display.TableSurface, {425, 30, 483, 70}));
}

// The digit writer itself, on a sheet whose every pixel tells where it came from.
TEST(Digits, NumbersAreWrittenRightAlignedAndNeverOutsideTheWorkArea) {
  struct Case {
    int64_t value;
    int first_x, last_x;
    DigitSize size;
    std::vector<int> digits;  // from first_x on, -1 where nothing was written
  };
  // Both x values are left edges of cells, so small digits from 110 to 180 have (180 - 110) / 10 +
  // 1 = 8 positions. Unused leading positions keep their old pixels, and a sign is dropped.
  const Case cases[] = {
      {0, 110, 180, DigitSize::kSmall, {-1, -1, -1, -1, -1, -1, -1, 0}},
      {123, 110, 180, DigitSize::kSmall, {-1, -1, -1, -1, -1, 1, 2, 3}},
      {-45, 110, 180, DigitSize::kSmall, {-1, -1, -1, -1, -1, -1, 4, 5}},
      {1234567890, 110, 180, DigitSize::kSmall, {9, 9, 9, 9, 9, 9, 9, 9}},
      {7, 140, 150, DigitSize::kSmall, {-1, 7}},
      {1234, 110, 170, DigitSize::kBig, {1, 2, 3, 4}},
      {12345, 110, 170, DigitSize::kBig, {9, 9, 9, 9}},
      {INT64_MIN, 110, 180, DigitSize::kSmall, {9, 9, 9, 9, 9, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Surface digi(220, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 220; ++x) digi.row(y)[x] = static_cast<uint16_t>(1 + x + 220 * y);
    // The expected pixels must come from the sheet as it was before the write.
    const Surface before = [&] {
      Surface copy(220, 64);
      BlitFast(copy, 0, 0, digi, XYWH(0, 0, 220, 64), Copy::kOpaque);
      return copy;
    }();
    WriteDigits(digi, c.value, c.first_x, c.last_x, c.size);
    const int w = c.size == DigitSize::kSmall ? 10 : 20, h = c.size == DigitSize::kSmall ? 16 : 32;
    const int row = c.size == DigitSize::kSmall ? 32 : 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 220; ++x) {
        const int position = (x - c.first_x) / w;
        // The division truncates toward zero, so the pixels just left of first_x would also get
        // position 0; the test on x keeps them out.
        const bool in_strip =
            x >= c.first_x && y >= 32 && y < 32 + h && position < static_cast<int>(c.digits.size());
        const int digit = in_strip ? c.digits[position] : -1;
        // For 123 in small digits, pixel (163, 33) is in position 5, digit 1, and must equal the
        // old pixel (10 + 3, 33).
        const uint16_t expected =
            digit < 0 ? before.at(x, y) : before.at(w * digit + (x - c.first_x) % w, row + y - 32);
        ASSERT_EQ(digi.at(x, y), expected) << x << "," << y;
      }
  }
  // A digit asked for outside the work area is not written.
  Surface digi(220, 64);
  PutDigit(digi, 3, 100, DigitSize::kSmall);
  PutDigit(digi, 3, 185, DigitSize::kSmall);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 220; ++x) ASSERT_EQ(digi.at(x, y), 0);
}

}  // namespace
}  // namespace qlm
