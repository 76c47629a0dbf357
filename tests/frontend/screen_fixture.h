// The menu screens drawn from sheets of plain colours, so a test can tell every copy by its
// colour and measure where it landed: no stars, every sheet black but what the test paints.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "display/display.h"
#include "display/draw.h"
#include "game/screens.h"
#include "tests/support/game_fixture.h"

namespace qlm::testing {

struct ScreenTest : ::testing::Test {
  ScreenTest() {
    // Every star parked far outside every window.
    for (auto& layer : world().StarLayers) layer.fill({-100000, -100000});
    display().MakeMenuAtlas(game.form.pictures());
    for (int slot = 1; slot <= 25; ++slot) FillSurface(display().Slot(slot), 0);
    world().PlayerName.Assign("");
  }

  World& world() { return game.world(); }
  Services& services() { return game.services(); }
  Display& display() { return game.form.display(); }

  // The frame of the screen GameState names, its drift included, without the common tail.
  void DrawScreen() {
    qlm::Frame frame = game.form.NewFrame();
    EntryOf(world().GameState).frame(frame);
  }

  // The smallest rectangle holding every back-buffer pixel of the colour, if any.
  std::optional<TRect> Where(uint16_t colour) {
    const Surface& back = display().BackBuffer;
    std::optional<TRect> box;
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x) {
        if (back.row(y)[x] != colour) continue;
        if (!box) box = TRect{x, y, x + 1, y + 1};
        box->Left = std::min(box->Left, x);
        box->Top = std::min(box->Top, y);
        box->Right = std::max(box->Right, x + 1);
        box->Bottom = std::max(box->Bottom, y + 1);
      }
    return box;
  }

  GameFixture game;
};

// Colours no canvas text of the screens uses.
inline constexpr uint16_t kMarkA = 0xF81F;
inline constexpr uint16_t kMarkB = 0x07FF;

}  // namespace qlm::testing
