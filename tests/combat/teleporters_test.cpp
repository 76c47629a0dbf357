/*
 * Checks the teleporter stations: their random placement, the lightning between ship and station,
 * and the teleport that pulls the ship to a random target. UpdateBeamers sets NearBeamer and
 * builds the bolts that DrawLightning later paints. UpdateTeleport keeps its progress in
 * BeamCounter, where 0 means idle; coming close starts the count, the first step picks the target,
 * and later steps pull the ship until the count returns to 0.
 */
#include "combat/teleporters.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "display/canvas.h"
#include "tests/combat/combat_fixture.h"

namespace qlm {
namespace {

using testing::CombatTest;

class TeleportersTest : public CombatTest {
 protected:
  TeleportersTest() {
    // Parks the stations far from the ship, so that only one placed by BeamerAt can react.
    for (Point16& b : w.Beamers) b = {100, 100};
  }
  // Puts station i so that its measuring point lies (dx, dy) from the ship.
  void BeamerAt(int i, int dx, int dy) {
    // The measuring point lies 16 units right of and below the stored corner, hence the -16.
    w.Beamers[i] = {static_cast<int16_t>(w.ShipPoint.x + dx - 16),
                    static_cast<int16_t>(w.ShipPoint.y + dy - 16)};
  }
};

TEST_F(TeleportersTest, StationsArePlacedXThenYFromTheGenerator) {
  World expected = w;
  PlaceBeamers(w);
  for (const Point16 b : w.Beamers) {
    EXPECT_EQ(b.x, Random(expected, 9000) + 500);
    EXPECT_EQ(b.y, Random(expected, 9000) + 500);
  }
  EXPECT_EQ(w.RandSeed, expected.RandSeed);
}

TEST_F(TeleportersTest, LightningWithin220Units) {
  struct Case {
    int dx, dy;
    bool near;
  };
  for (const Case c : {Case{219, 0, true}, Case{220, 0, false}, Case{0, -219, true},
                       Case{132, 176, false}}) {  // 132, 176 is exactly 220 away
    BeamerAt(2, c.dx, c.dy);
    UpdateBeamers(w);
    // Near and far cases alternate, so the flag is seen to be cleared as well as set.
    EXPECT_EQ(w.NearBeamer, c.near) << c.dx << ", " << c.dy;
  }
}

TEST_F(TeleportersTest, BoltsRunFromTheShipToTheStationShaken) {
  BeamerAt(0, 150, -60);
  BeamerAt(3, -100, 80);  // the later station gets the bolts
  UpdateBeamers(w);
  const Point16 b = w.Beamers[3];
  const int cx = b.x - w.ShipPoint.x + 330;
  const int cy = b.y - w.ShipPoint.y + 250;
  const TPoint starts[] = {{310, 230}, {330, 230}, {330, 250}, {310, 250}, {320, 240}};
  const TPoint ends[] = {
      {cx - 40, cy - 40}, {cx + 40, cy - 40}, {cx + 40, cy + 40}, {cx - 40, cy + 40}, {cx, cy}};
  for (int bolt = 0; bolt < kBoltCount; ++bolt) {
    const auto& points = w.Lightning[bolt];
    EXPECT_EQ(points[0], starts[bolt]);
    EXPECT_EQ(points[14], ends[bolt]);
    for (int p = 1; p < 14; ++p) {
      // Inner points of all bolts share the base 311 + (end - 320) * p / 14 and add 0 to 19 of
      // shake; the two end points are exact. For an end at x = 214, point 7 has the base 311 - 53
      // = 258 and lies between 258 and 277.
      const int jitter_x = points[p].x - 311 - (ends[bolt].x - 320) * p / 14;
      const int jitter_y = points[p].y - 231 - (ends[bolt].y - 240) * p / 14;
      EXPECT_TRUE(jitter_x >= 0 && jitter_x < 20 && jitter_y >= 0 && jitter_y < 20)
          << "bolt " << bolt << " point " << p;
    }
  }
}

TEST_F(TeleportersTest, LightningIsDrawnOnEvenFramesOnly) {
  BeamerAt(0, 150, 0);
  UpdateBeamers(w);
  for (int frame : {8, 9}) {
    w.FrameCount = frame;
    FillSurface(display.BackBuffer, 0);
    Canvas& canvas = SurfaceCanvas(display.BackBuffer);
    DrawLightning(w, canvas);
    ReleaseCanvas(canvas);
    EXPECT_EQ(LitPixels(XYWH(300, 180, 220, 140)) > 0, frame % 2 == 0) << "frame " << frame;
  }
}

TEST_F(TeleportersTest, ATeleportStartsWithin40Units) {
  struct Case {
    int dx, dy;
    uint16_t counter;
  };
  for (const Case c : {Case{39, 0, 1}, Case{40, 0, 0}, Case{-24, 32, 0}, Case{0, 39, 1}}) {
    // Back to idle, since a count left by the previous case would continue that teleport.
    w.BeamCounter = 0;
    BeamerAt(1, c.dx, c.dy);
    UpdateTeleport(w, services);
    EXPECT_EQ(w.BeamCounter, c.counter) << c.dx << ", " << c.dy;
    EXPECT_EQ(Played(), std::vector<std::string>(c.counter, "beam"));
  }
}

TEST_F(TeleportersTest, TheStationCountsAgainInTheFrameAfterTheTrigger) {
  BeamerAt(0, 30, 0);
  UpdateTeleport(w, services);  // the trigger
  // Discards the wave of the trigger, so the "beam" checked below belongs to the second call. The
  // count goes from 1 to 3 there: one for the station and one for the teleport step.
  Played();
  UpdateTeleport(w, services);  // still next to the station: counted again
  EXPECT_EQ(w.BeamCounter, 3);
  EXPECT_EQ(Played(), std::vector<std::string>{"beam"});
}

TEST_F(TeleportersTest, TheFirstStepDrawsTargetYThenXAndPullsOneSeventieth) {
  World expected = w;
  // The first step seeds the generator anew before drawing the target. The fixed platform returns
  // the same seed here and in the call below, which makes the target predictable.
  Randomize(expected, fixed_seed);
  const int32_t target_y = Random(expected, 9000) + 500;
  const int32_t target_x = Random(expected, 9000) + 500;
  // The ship 7000 units left of the target it is about to draw.
  w.ShipPoint = {target_x - 7000, 5000};
  w.ShipX = w.ShipPoint.x;
  w.BeamCounter = 1;
  UpdateTeleport(w, fixed_seed_services);
  EXPECT_EQ(w.BeamTarget, (TPoint{target_x, target_y}));
  EXPECT_EQ(w.ShipX, target_x - 7000 + 100);
  EXPECT_EQ(w.BeamCounter, 2);
}

TEST_F(TeleportersTest, PullCoversAShareOfTheRemainingWay) {
  struct Case {
    uint16_t counter;
    int32_t distance;
    double pulled;
    uint16_t after;
  };
  // The divisor is 71 - counter, so the ship moves at an even pace: 7000 / 70 = 100, then 6900 /
  // 69 = 100, until counter 70 divides by 1 and covers the rest. From 71 on there is no usable
  // divisor; the count just returns to 0.
  const Case cases[] = {
      {2, 7000, 101, 3},  // 7000 div 69
      {5, -700, -10, 6},  // -700 div 66, truncated towards zero
      {70, 333, 333, 0},  // the last step covers all of it
      {71, 5000, 0, 0},   // a station pushed the counter past the end: no pull
      {75, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    w.ShipX = 5000;
    w.ShipY = 5000;
    w.BeamCounter = c.counter;
    w.BeamTarget = {5000 + c.distance, 5000};
    UpdateTeleport(w, services);
    EXPECT_EQ(w.ShipX, 5000 + c.pulled) << "counter " << c.counter;
    EXPECT_EQ(w.ShipY, 5000);
    EXPECT_EQ(w.BeamCounter, c.after);
  }
}

}  // namespace
}  // namespace qlm
