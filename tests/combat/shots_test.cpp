/*
 * Checks the flight of shots through MoveShots and EndShot, and how their glow trails and heads
 * are drawn. Fire loads a slot of the shared world; a move then rebuilds the trail from the old
 * head position, advances the head and ages the shot until its slot is freed. The trail is shaken
 * by random draws, so a fixed seed and replays on a copy of the world make it predictable. The
 * drawing tests use sheets painted with one colour per cell, so a single pixel tells which sprite
 * was chosen.
 */
#include "combat/shots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/flight.h"
#include "core/random.h"
#include "display/display.h"
#include "display/draw.h"
#include "platform/headless/headless_platform.h"

namespace qlm {
namespace {

struct ShotsTest : ::testing::Test {
  ShotsTest() { world.RandSeed = 12345; }
  // Age 0 makes this a fresh shot, which matters because the age decides how many trail points are
  // rebuilt and when the flight ends. The trail itself is not reset here.
  TShot& Fire(int slot, int16_t x, int16_t y, uint8_t heading, uint8_t speed, uint8_t level = 1) {
    TShot& shot = world.Shots[slot];
    shot.X = x;
    shot.Y = y;
    shot.Heading = heading;
    shot.Speed = speed;
    shot.Level = level;
    shot.Age = 0;
    return shot;
  }
  World world;
};

TEST_F(ShotsTest, TheTrailIsRebuiltBehindThePreMoveHeadInDrawOrder) {
  Fire(3, 1000, 2000, 0, 55);
  Fire(4, 3000, 4000, 64, 60);
  for (int step = 1; step <= 12; ++step) {
    World expected = world;  // the same generator state: replay the draws in their order
    for (int slot : {3, 4}) {
      const TShot& shot = world.Shots[slot];
      const TDirection dir = DirTable[shot.Heading];
      TShot& e = expected.Shots[slot];
      // The trail grows by one point per step up to ten: step 3 rebuilds points 0, 1 and 2. Each
      // takes two draws, x before y, and slot 3 finishes before slot 4 begins.
      for (int k = 0; k < std::min(step, 10); ++k) {
        const double rx = Random(expected, 19);
        e.ShotTrail[k].x = static_cast<int32_t>(
            std::nearbyint(shot.X - (rx + shot.Speed * dir.cos * k - 9) * 0.25));
        const double ry = Random(expected, 19);
        e.ShotTrail[k].y = static_cast<int32_t>(
            std::nearbyint(shot.Y - (ry + shot.Speed * dir.sin * k - 9) * 0.25));
      }
    }
    MoveShots(world);
    for (int slot : {3, 4}) {
      const auto& trail = world.Shots[slot].ShotTrail;
      for (int k = 0; k < 10; ++k) {
        if (k < step) {
          EXPECT_EQ(trail[k], expected.Shots[slot].ShotTrail[k]) << step << " " << k;
        } else {
          EXPECT_EQ(trail[k], kFarAway) << "not rebuilt yet: step " << step << " point " << k;
        }
      }
    }
    // Equal seeds show that the move made no draws beyond those replayed.
    EXPECT_EQ(world.RandSeed, expected.RandSeed);
  }
}

TEST_F(ShotsTest, TrailPointsLieQuarterSpeedsBehindTheHeadShakenByUpToTwoAndAQuarter) {
  TShot& shot = Fire(0, 1000, 2000, 0, 55);
  // Old enough for all ten points to be rebuilt in a single move, yet short of the last step.
  shot.Age = 20;
  MoveShots(world);
  for (int k = 0; k < 10; ++k) {
    EXPECT_LE(std::abs(shot.ShotTrail[k].x - (1000 - 13.75 * k)), 2.25 + 0.5) << k;
    EXPECT_LE(std::abs(shot.ShotTrail[k].y - 2000), 3) << k;
  }
}

TEST_F(ShotsTest, TheHeadFliesHalfItsSpeedRoundedHalvesToEven) {
  struct Case {
    int16_t x;
    uint8_t heading, speed;
    int16_t expected_x, expected_y;
  };
  const Case cases[] = {
      {1000, 0, 55, 1028, 2000},    // 1027.5
      {1001, 0, 55, 1028, 2000},    // 1028.5
      {1000, 0, 57, 1028, 2000},    // 1028.5
      {1000, 64, 55, 1000, 1972},   // up: 1972.5
      {1000, 128, 100, 950, 2000},  // left
      {32760, 0, 55, -32748, 2000}, // the 16-bit store wraps
  };
  // The new position is rounded, not the step: 1001 + 27.5 = 1028.5 gives 1028, whereas a step
  // rounded to 28 first would give 1029. In the last case 32787.5 becomes 32788, which is stored
  // as 32788 - 65536 = -32748.
  for (const Case& c : cases) {
    TShot& shot = Fire(7, c.x, 2000, c.heading, c.speed);
    MoveShots(world);
    EXPECT_EQ(shot.X, c.expected_x) << c.x << " heading " << int{c.heading};
    EXPECT_EQ(shot.Y, c.expected_y) << c.x << " heading " << int{c.heading};
  }
}

TEST_F(ShotsTest, AShotFlies29StepsAndEndsInTheLast) {
  TShot& shot = Fire(10, 5000, 5000, 32, 55, 4);
  for (int step = 1; step <= 28; ++step) {
    MoveShots(world);
    ASSERT_EQ(shot.Level, 4) << step;
    EXPECT_EQ(shot.Age, step);
  }
  MoveShots(world);
  EXPECT_EQ(shot.Level, 0);
  EXPECT_EQ(shot.Age, 29);
  EXPECT_EQ(shot.ShotTrail, TShot::FarAwayTrail());
  const World ended = world;
  MoveShots(world);
  EXPECT_EQ(world, ended);  // a free slot is never stepped and draws no random numbers
}

TEST_F(ShotsTest, EndShotFreesTheSlotAndMovesItsTrailAway) {
  TShot& shot = Fire(0, 100, 200, 10, 60, 2);
  // One move puts a real point into the trail, so that EndShot has something to clear.
  MoveShots(world);
  EndShot(world, 0);
  EXPECT_EQ(shot.Level, 0);
  EXPECT_EQ(shot.ShotTrail, TShot::FarAwayTrail());
}

// Drawing on a back buffer from sheets in which every cell has its own colour.
struct ShotDrawingTest : ShotsTest {
  ShotDrawingTest() {
    display.Initialize();
    display.BackBuffer.Resize(640, 480);
    PaintCells(display.LeuchteSurface, 160, 64);
    PaintCells(display.ShotHeadSurface, 64, 16);
    world.ShipPoint = {5000, 5000};
  }
  static uint16_t CellColour(int column, int row) {
    // No cell gets 0, the value of an untouched pixel. Column 3, row 3 gives 0x0404.
    return static_cast<uint16_t>(0x0100 * (row + 1) + column + 1);
  }
  static void PaintCells(Surface& sheet, int width, int height) {
    sheet.Resize(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) sheet.row(y)[x] = CellColour(x / 16, y / 16);
  }
  uint16_t At(int x, int y) const { return display.BackBuffer.at(x, y); }

  // Declared before display, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  HeadlessPlatform platform;
  Display display{platform};
};

TEST_F(ShotDrawingTest, GlowTakesTheColumnOfItsPointAndTheRowOfItsLevel) {
  TShot& shot = Fire(5, 0, 0, 0, 55, 4);
  shot.ShotTrail[0] = {5000, 5000};  // centred on the ship: top-left at (312, 232)
  shot.ShotTrail[3] = {4900, 4900};
  // Lands at x = 630, and 630 + 16 passes the buffer width of 640.
  shot.ShotTrail[6] = {5000 + 630 - 312, 5000};  // would reach past the right edge
  DrawShotTrails(world, display);
  EXPECT_EQ(At(312, 232), CellColour(0, 3));
  EXPECT_EQ(At(327, 247), CellColour(0, 3));
  EXPECT_EQ(At(212, 132), CellColour(3, 3));
  EXPECT_EQ(At(635, 240), 0) << "a glow sprite that does not fit is left out whole";
  EXPECT_EQ(At(630, 232), 0);
}

TEST_F(ShotDrawingTest, HeadsTakeTheFrameOfTheirLevelAndFreeSlotsDrawNothing) {
  Fire(0, 5000, 5000, 0, 55, 4);
  Fire(1, 4900, 5000, 0, 55, 1).Level = 0;
  // The centre falls on x = 638. Unlike a glow sprite, a head is cut at the edge and its visible
  // part is kept.
  Fire(2, 5318, 5000, 0, 55, 2);  // at the right edge: drawn in part
  DrawShotHeads(world, display);
  EXPECT_EQ(At(320, 240), CellColour(3, 0));
  EXPECT_EQ(At(220, 240), 0);
  EXPECT_EQ(At(639, 240), CellColour(1, 0));
}

}  // namespace
}  // namespace qlm
