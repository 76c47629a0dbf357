#include "frontend/intro.h"

#include <gtest/gtest.h>

#include "display/display.h"
#include "display/image_archive.h"
#include "game/screens.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

// The intro as the program starts it, drawn one frame at a time.
struct IntroTest : ::testing::Test {
  World& world() { return game.world(); }
  Display& display() { return game.form.display(); }

  // The intro's own steps of the frame.
  void DrawFrame(int32_t frame) {
    world().FrameCount = frame;
    Frame steps = game.form.NewFrame();
    EntryOf(kIntro).frame(steps);
  }

  // Whether every pixel the archive image shows (its black is see-through) is on the back
  // buffer at (x, y), that is whether nothing else was drawn over it either.
  bool Shows(std::string_view name, int x, int y) {
    const Surface& picture = game.form.pictures().Find(name).picture;
    for (int py = 0; py < picture.height(); ++py)
      for (int px = 0; px < picture.width(); ++px)
        if (picture.at(px, py) != 0 &&
            display().BackBuffer.at(x + px, y + py) != picture.at(px, py))
          return false;
    return true;
  }

  testing::GameFixture game;
};

TEST_F(IntroTest, TheFlashShowsInEveryEvenFrameFrom132To158) {
  for (int32_t frame = 128; frame <= 162; ++frame) {
    DrawFrame(frame);
    EXPECT_EQ(Shows("introblitz", 0, 0), frame >= 132 && frame <= 158 && frame % 2 == 0)
        << "frame " << frame;
  }
}

TEST_F(IntroTest, SurroundShowsFromFrame111) {
  for (int32_t frame = 105; frame <= 112; ++frame) {
    DrawFrame(frame);
    EXPECT_EQ(Shows("surround", 175, 280), frame > 110) << "frame " << frame;
  }
}

// Frame 230 still shows the stars and the emblems; 231 only "surround" on black, with the
// menu atlas made for the title screen that follows.
TEST_F(IntroTest, TheLastFrameShowsSurroundAloneAndMakesTheMenuAtlas) {
  for (int32_t frame = 1; frame <= 230; ++frame) DrawFrame(frame);
  EXPECT_EQ(world().GameState, kIntro);
  EXPECT_EQ(display().BackBuffer.at(130, 350), 0xFFFF) << "a small emblem, white";

  DrawFrame(231);
  EXPECT_EQ(world().GameState, kTitle);
  EXPECT_EQ(display().MenuSurface.width(), 480);
  EXPECT_EQ(display().MenuSurface.height(), 880);
  EXPECT_TRUE(Shows("surround", 175, 280));
  const Surface& back = display().BackBuffer;
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x) {
      const bool in_surround = x >= 175 && x < 575 && y >= 280 && y < 400;
      if (!in_surround) {
        ASSERT_EQ(back.at(x, y), 0) << "at " << x << ", " << y;
      }
    }
}

}  // namespace
}  // namespace qlm
