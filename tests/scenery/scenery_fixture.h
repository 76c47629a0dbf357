// A game in flight for the scenery tests: a launched type-0 ship, a black back buffer,
// and ways to compare what was drawn with the sheets it was copied from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/draw.h"
#include "tests/support/lit_pixels.h"
#include "tests/support/game_fixture.h"
#include "tests/support/launch.h"

namespace qlm::testing {

class SceneryTest : public ::testing::Test {
 protected:
  SceneryTest() {
    LaunchShip(w);
    w.MissionMode = 2;
    FillSurface(display.BackBuffer, 0);
  }

  // The cell as a keyed copy leaves it on black: its own pixels, black where it is black.
  std::vector<uint16_t> Cell(const Surface& sheet, const TRect& cell) const {
    std::vector<uint16_t> pixels;
    for (int y = cell.Top; y < cell.Bottom; ++y)
      for (int x = cell.Left; x < cell.Right; ++x) pixels.push_back(sheet.at(x, y));
    return pixels;
  }
  // The back buffer's pixels of the rectangle at (x, y) the cell's size.
  std::vector<uint16_t> Shown(int x, int y, const TRect& cell) const {
    return Cell(display.BackBuffer, XYWH(x, y, cell.Right - cell.Left, cell.Bottom - cell.Top));
  }
  // Non-black pixels of the back buffer inside the rectangle, cut to the screen.
  int Lit(const TRect& r) const { return LitPixels(display.BackBuffer, r); }
  // The box around the back buffer's pixels of one colour, or an empty box.
  TRect InkOf(uint16_t colour) const {
    TRect box{kScreenWidth, kScreenHeight, 0, 0};
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (display.BackBuffer.at(x, y) == colour)
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
    return box.Left < box.Right ? box : TRect{};
  }

  GameFixture game;
  World& w = game.world();
  Display& display = game.form.display();
  Services& services = game.services();
};

}  // namespace qlm::testing
