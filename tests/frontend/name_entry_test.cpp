/*
 * Types into the name box of the ship choice and checks its text, caret, selection and pixels,
 * together with the platform's mouse confinement and text input. Keys and text arrive separately,
 * through KeyDown and KeyUp or through TextInput, as the form receives them. The box edits a text
 * of its own; PlayerName changes only when Enter is pressed on a text that is not empty. A click
 * opens a closed box with the whole name selected, but on an open one it places the caret.
 */
#include "frontend/name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "display/draw.h"
#include "tests/frontend/front_end_fixture.h"

namespace qlm {
namespace {

constexpr int kHome = 0x24, kEnd = 0x23;

class NameEntryTest : public testing::FrontEndTest {
 protected:
  // The six characters of this name are what the caret positions and texts below count on.
  NameEntryTest() {
    Screen(kShipChoice);
    world().PlayerName = std::string_view("Player");
  }
  // Button 1 of the ship choice.
  void Open() { ClickAt(300, 110); }
  // Opened as on a fresh visit of the ship choice: a click on an open box only moves the caret.
  void OpenAnew() {
    world().NameBox.Visible = 0;
    Open();
  }
  void Key(int virtual_key) {
    game.form.KeyDown(virtual_key);
    game.form.KeyUp(virtual_key);
  }
  void Type(std::string_view utf8) { game.form.TextInput(utf8); }
  // A reference into the World, so each call sees the state after the latest key or click.
  const TNameBox& box() { return world().NameBox; }
  std::string Text() { return std::string(box().Text.view()); }
};

TEST_F(NameEntryTest, OpeningShowsTheNameSelectedConfinesTheMouseAndTakesTheText) {
  Open();
  EXPECT_EQ(box().Visible, 1);
  EXPECT_EQ(Text(), "Player");
  EXPECT_EQ(box().Selected, 1);
  EXPECT_EQ(box().Caret, 6);
  EXPECT_TRUE(platform().cursor_confined());
  EXPECT_TRUE(platform().text_input());
  Type("Z");
  EXPECT_EQ(Text(), "Z") << "the first character replaces the selection";
  Type("ed");
  EXPECT_EQ(Text(), "Zed");
  EXPECT_EQ(world().PlayerName.view(), "Player") << "only Enter takes the name";
}

TEST_F(NameEntryTest, TwelveCharactersAtMostAndOnlyWhatGoesPastIsDropped) {
  Open();
  Type("Ann");
  Type("abcdefghijk");  // one text event of several characters
  // Three characters plus eleven would be fourteen, so the last two, j and k, are dropped and the
  // rest of the event is kept.
  EXPECT_EQ(Text(), "Annabcdefghi");
  EXPECT_EQ(box().Caret, 12);
  Key(kHome);
  // A full box refuses a character at the front as well, instead of pushing the last one out.
  Type("X");
  EXPECT_EQ(Text(), "Annabcdefghi");
}

TEST_F(NameEntryTest, ControlCharactersAndThoseWindows1252LacksAreRefused) {
  Open();
  Type("\t");
  Type("\x7f");
  Type("\xce\xa9");  // Greek capital omega
  EXPECT_EQ(Text(), "Player") << "a refused character does not replace the selection";
  EXPECT_EQ(box().Selected, 1);
  // The box stores one Windows-1252 byte per character: the two UTF-8 bytes of e acute become 0xE9
  // and the three of the euro sign 0x80.
  Type("\xc3\xa9\xe2\x82\xac");  // e acute and the euro sign
  EXPECT_EQ(Text(), "\xe9\x80");
}

TEST_F(NameEntryTest, TheEditingKeysMoveTheCaretAndDelete) {
  Open();
  Type("abcd");
  struct Step {
    int key;
    const char* text;
    int caret;
  };
  // Each step starts from the result of the one before. From "abcd" with the caret at 4, Left
  // gives 3, Backspace removes the c before the caret and Delete the d after it. At either end of
  // the text, the keys with nothing to act on change nothing.
  const Step steps[] = {
      {vk::kLeft, "abcd", 3},      {vk::kBackspace, "abd", 2}, {vk::kDelete, "ab", 2},
      {vk::kDelete, "ab", 2},      {kHome, "ab", 0},           {vk::kBackspace, "ab", 0},
      {vk::kDelete, "b", 0},       {vk::kLeft, "b", 0},        {kEnd, "b", 1},
      {vk::kRight, "b", 1},        {vk::kShift, "b", 1},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Text(), s.text) << "after key " << s.key;
    EXPECT_EQ(box().Caret, s.caret) << "after key " << s.key;
  }
}

TEST_F(NameEntryTest, AKeyOnTheSelectionEitherDeletesItOrLeavesItWhole) {
  struct Case {
    int key;
    const char* text;
    int caret;
  };
  for (const Case c : {Case{vk::kLeft, "Player", 0}, Case{vk::kRight, "Player", 6},
                       Case{kHome, "Player", 0}, Case{vk::kBackspace, "", 0},
                       Case{vk::kDelete, "", 0}}) {
    // Every case needs the full name selected again. It is available even after a deletion,
    // because without Enter PlayerName is still "Player".
    OpenAnew();
    Key(c.key);
    EXPECT_EQ(Text(), c.text) << "key " << c.key;
    EXPECT_EQ(box().Caret, c.caret) << "key " << c.key;
    EXPECT_EQ(box().Selected, 0) << "key " << c.key;
  }
}

TEST_F(NameEntryTest, EnterInAnEmptyBoxKeepsItOpenButAnyKeyFreesTheMouse) {
  // Even Shift, which edits nothing, ends the confinement.
  for (int key : {vk::kShift, vk::kLeft, vk::kEscape, int{'A'}}) {
    OpenAnew();
    Key(key);
    EXPECT_FALSE(platform().cursor_confined()) << "key " << key;
  }
  OpenAnew();
  Key(vk::kBackspace);
  OpenAnew();  // confined again
  Key(vk::kDelete);
  // Enter on an empty text neither takes the name nor closes the box, so text input stays on. The
  // mouse is already free, since the Delete before it was a key too.
  Key(vk::kReturn);
  EXPECT_EQ(box().Visible, 1);
  EXPECT_EQ(world().PlayerName.view(), "Player");
  EXPECT_FALSE(platform().cursor_confined());
  EXPECT_TRUE(platform().text_input());
}

TEST_F(NameEntryTest, EnterTakesTheNameAndHidesTheBox) {
  Open();
  Type("Nia");
  Key(vk::kReturn);
  EXPECT_EQ(world().PlayerName.view(), "Nia");
  EXPECT_EQ(box().Visible, 0);
  EXPECT_FALSE(platform().text_input());
  EXPECT_FALSE(platform().cursor_confined());
  // The box keeps its last text when hidden, so "Nia" shows that neither the character nor the
  // Backspace reached it.
  Type("x");
  Key(vk::kBackspace);
  EXPECT_EQ(Text(), "Nia") << "a hidden box takes nothing";
}

TEST_F(NameEntryTest, TheBoxStaysOpenIntoTheFlight) {
  Open();
  Type("Nia");
  ClickAt(300, 360);  // the launch
  EXPECT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(box().Visible, 1);
  Key(vk::kReturn);
  EXPECT_EQ(world().PlayerName.view(), "Nia");
}

TEST_F(NameEntryTest, TheCaretStandsWhereTheTextBeforeItEnds) {
  Open();
  EXPECT_EQ(box().CaretX, box().TextWidth) << "selected, the caret is at the end";
  Type("W");
  const int w = box().CaretX;
  EXPECT_GT(w, 10);
  Type("W");
  // CaretX counts from the start of the text, so two equal letters put it at exactly twice the
  // width of one.
  EXPECT_EQ(box().CaretX, 2 * w);
  EXPECT_EQ(box().TextWidth, 2 * w);
  Key(vk::kLeft);
  EXPECT_EQ(box().CaretX, w);
  Key(kHome);
  EXPECT_EQ(box().CaretX, 0);
}

// A click on the open box used to open it anew and throw the typing away. It keeps what was
// typed and puts the caret at the mouse, between the characters nearest to it.
TEST_F(NameEntryTest, AClickOnTheOpenBoxKeepsTheTypingAndPlacesTheCaret) {
  Open();
  // The second click lands to the right of the name, which puts the caret behind its sixth
  // character.
  Open();
  EXPECT_EQ(Text(), "Player");
  EXPECT_EQ(box().Selected, 0) << "the click ends the selection";
  EXPECT_EQ(box().Caret, 6);
  Type("Nia");
  EXPECT_EQ(Text(), "PlayerNia") << "typing goes on where the caret is";
  Key(kHome);
  Key(vk::kRight);
  // The width of the "P". The text starts at x = 130, so 130 + after_p is the boundary between the
  // first two characters.
  const int after_p = box().CaretX;
  struct Click {
    int x;
    int caret;
  };
  // Two pixels before or three behind that boundary, it is still the nearest, giving 1. x = 505 is
  // past the text and gives its length, 9; x = 122 is left of the text but still on the button,
  // giving 0.
  for (const Click c : {Click{131, 0}, Click{130 + after_p - 2, 1}, Click{130 + after_p + 3, 1},
                        Click{505, 9}, Click{122, 0}}) {
    ClickAt(c.x, 110);
    EXPECT_EQ(Text(), "PlayerNia") << "click at " << c.x;
    EXPECT_EQ(box().Caret, c.caret) << "click at " << c.x;
    EXPECT_EQ(box().Visible, 1);
  }
  ClickAt(130 + after_p, 110);
  Type("x");
  EXPECT_EQ(Text(), "PxlayerNia");
  EXPECT_EQ(world().PlayerName.view(), "Player");
}

TEST_F(NameEntryTest, TheBoxIsDrawnBlackWithItsTextAndNothingOutsideIt) {
  Display& display = game.form.display();
  const uint16_t white = ToRgb565({255, 255, 255});
  auto draw = [&] {
    // A white background tells the three apart: the box turns pixels black, the text gives some
    // other colour, and whatever stays white was not touched.
    FillSurface(display.BackBuffer, white);
    DrawNameBox(world(), display);
  };
  draw();
  EXPECT_EQ(display.BackBuffer.at(140, 110), white) << "closed: nothing drawn";
  Open();
  Type("Nia");
  draw();
  int black = 0, lit = 0;
  for (int y = 100; y < 135; ++y) {
    for (int x = 130; x < 510; ++x) {
      const uint16_t p = display.BackBuffer.at(x, y);
      black += p == 0;
      lit += p != 0 && p != white;
    }
  }
  // The box covers 380 by 35 pixels, 13300 in all; more than half must be black, which leaves
  // ample room for the letters.
  EXPECT_GT(black, 380 * 35 / 2);
  EXPECT_GT(lit, 50) << "the text";
  // These points lie just outside the left, right and top edges, so a box one pixel too large on
  // those sides would show.
  EXPECT_EQ(display.BackBuffer.at(129, 100), white);
  EXPECT_EQ(display.BackBuffer.at(510, 134), white);
  EXPECT_EQ(display.BackBuffer.at(300, 99), white);
}

}  // namespace
}  // namespace qlm
