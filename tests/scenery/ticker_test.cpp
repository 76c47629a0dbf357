#include "scenery/ticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/canvas.h"
#include "tests/scenery/scenery_fixture.h"

namespace qlm {
namespace {

using testing::SceneryTest;

class TickerTest : public SceneryTest {
 protected:
  // Each line's text while it shows, "" for an empty line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TTickerLine& line : w.Messages)
      lines.emplace_back(line.Counter > 0 ? line.Text.view() : "");
    return lines;
  }
  // Step 27 of a frame.
  void Frame() {
    ScrollMessages(w);
    UpdateTickerLines(w);
  }
};

TEST_F(TickerTest, PostsFillTheTopmostEmptyLineAndTheSeventhDropsTheFirst) {
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) PostMessage(w, text);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  for (const TTickerLine& line : w.Messages) EXPECT_EQ(line.Counter, 200);
  w.Messages[1].Counter = 17;
  PostMessage(w, "7");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(w.Messages[0].Counter, 17);  // whole records move up
  EXPECT_EQ(w.Messages[5].Counter, 200);
}

TEST_F(TickerTest, GapsAtTheTopCloseOneLinePerFrame) {
  PostMessage(w, "a");
  PostMessage(w, "b");
  PostMessage(w, "c");
  w.Messages[0].Counter = 0;
  w.Messages[1].Counter = 0;
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "c", "", "", "", ""}));
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"c", "", "", "", "", ""}));
  for (int i = 0; i < kTickerLines; ++i) EXPECT_EQ(w.Messages[i].Y, 10 + 26 * i);
  // The bottom line is emptied by a scroll: no text shows twice.
  EXPECT_TRUE(w.Messages[5].Text.empty());
}

// With every line taken, a scroll moves the bottom line's text up and empties the bottom
// line, text and all, so no text shows in two lines.
TEST_F(TickerTest, AScrollEmptiesTheBottomLine) {
  for (const char* text : {"1", "2", "3", "4", "5", "6"}) PostMessage(w, text);
  w.Messages[0].Counter = 0;
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"2", "3", "4", "5", "6", ""}));
  EXPECT_TRUE(w.Messages[5].Text.empty());
}

// A text posted into line 3 under an older one in line 0 stays there until the lines above
// it have run out and closed up.
TEST_F(TickerTest, ANewTextWaitsBelowOlderOnes) {
  PostMessage(w, "old");
  w.Messages[0].Counter = 50;
  w.Messages[3].Counter = 200;
  w.Messages[3].Text.Assign("new");
  for (int frame = 1; frame < 50; ++frame) {
    Frame();
    ASSERT_EQ(Lines()[3], "new") << frame;
  }
  Frame();  // the old text's last frame
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "", "", "new", "", ""}));
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"new", "", "", "", "", ""}));
}

// Posted during frame N (the pick-up step, before step 27), a text shows in frames N to
// N + 198: the count goes down before the texts are drawn. An empty line stays at 0.
TEST_F(TickerTest, ATextShowsIn199Frames) {
  PostMessage(w, "turbo mode");
  int shown = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frame();
    shown += w.Messages[0].Counter > 0;
    for (int i = 1; i < kTickerLines; ++i) ASSERT_EQ(w.Messages[i].Counter, 0);
  }
  EXPECT_EQ(shown, 199);
  EXPECT_EQ(w.Messages[0].Counter, 0);
}

// The showing lines at (10, Y) in size 12 bold, the colour swinging from green to
// (0, 105, 150) and back every 20 frames; the same texts written by a canvas look alike.
TEST_F(TickerTest, TextsAreDrawnInThePulsingColour) {
  PostMessage(w, "first aid kit collected");
  PostMessage(w, "hidden");
  PostMessage(w, "SFX enabled");
  Frame();
  w.Messages[1].Counter = 0;
  for (const auto& [frame, colour] :
       {std::pair{10, Rgb{0, 255, 0}}, std::pair{0, Rgb{0, 105, 150}},
        std::pair{27, Rgb{0, 210, 45}}, std::pair{-3, Rgb{0, 150, 105}}}) {
    SCOPED_TRACE(frame);
    w.FrameCount = frame;
    FillSurface(display.BackBuffer, 0);
    Canvas& canvas = SurfaceCanvas(display.BackBuffer);
    canvas.SetFontSize(30);
    canvas.SetFontBold(false);
    DrawTickerTexts(w, canvas);
    EXPECT_EQ(canvas.settings().font_colour, colour);
    const std::vector<uint16_t> drawn = Shown(0, 0, XYWH(0, 0, kScreenWidth, 200));
    FillSurface(display.BackBuffer, 0);
    canvas.SetFontSize(12);
    canvas.SetFontBold(true);
    canvas.TextOut(10, 10, "first aid kit collected");
    canvas.TextOut(10, 62, "SFX enabled");
    ReleaseCanvas(canvas);
    EXPECT_EQ(drawn, Shown(0, 0, XYWH(0, 0, kScreenWidth, 200)));
  }
}

}  // namespace
}  // namespace qlm
