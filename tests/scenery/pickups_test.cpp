#include "scenery/pickups.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/random.h"
#include "tests/scenery/scenery_fixture.h"

namespace qlm {
namespace {

using testing::SceneryTest;

class PickupsTest : public SceneryTest {
 protected:
  // A pick-up (dx, dy) from the ship, in front of the list.
  void Near(uint8_t kind, int dx, int dy) {
    w.Pickups.push_front(
        {kind, static_cast<int16_t>(w.ShipPoint.x + dx), static_cast<int16_t>(w.ShipPoint.y + dy)});
  }
  // Step 14 of the in-flight frame.
  void Update() {
    DrawPickups(w, display);
    CollectPickups(w);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TTickerLine& line : w.Messages)
      if (line.Counter > 0) texts.emplace_back(line.Text.view());
    return texts;
  }
};

TEST_F(PickupsTest, OneIsPlacedOnlyInFlightKindThenXThenY) {
  for (const Screen state :
       {kTitle, kShipChoice, kMissionChoice, kRanking, kResults, kCredits, kIntro}) {
    w.GameState = state;
    const uint64_t seed = w.RandSeed;
    SpawnPickup(w);
    EXPECT_TRUE(w.Pickups.empty()) << int(state);
    EXPECT_EQ(w.RandSeed, seed);
  }
  w.GameState = kInFlight;
  for (int i = 0; i < 3; ++i) {
    World replay = w;
    SpawnPickup(w);
    const TPickup expected{static_cast<uint8_t>(Random(replay, 4)),
                           static_cast<int16_t>(Random(replay, 9000) + 500),
                           static_cast<int16_t>(Random(replay, 9000) + 500)};
    EXPECT_EQ(w.Pickups.front(), expected);  // the newest first
    EXPECT_EQ(std::distance(w.Pickups.begin(), w.Pickups.end()), i + 1);
  }
}

// Less than 32 units from the ship on both axes.
TEST_F(PickupsTest, TheShipCollectsWithin31UnitsOnBothAxes) {
  struct Case {
    int dx, dy;
    bool collected;
  };
  const Case cases[] = {{0, 0, true},   {31, 31, true},  {-31, -31, true}, {32, 0, false},
                        {0, 32, false}, {-32, 0, false}, {0, -32, false},  {31, -32, false}};
  for (const Case& c : cases) {
    w.Pickups.clear();
    w.TurboFrames = 0;
    Near(3, c.dx, c.dy);
    Update();
    EXPECT_EQ(w.Pickups.empty(), c.collected) << c.dx << "," << c.dy;
    EXPECT_EQ(w.TurboFrames, c.collected ? 200 : 0) << c.dx << "," << c.dy;
  }
}

// Each kind's effect, restarted rather than added to, and its message also when the effect
// changes nothing.
TEST_F(PickupsTest, EachKindHasItsEffectAndItsMessage) {
  struct Case {
    uint8_t kind;
    int32_t invulnerable;
    uint8_t laser;
    int8_t shield;
    uint8_t turbo;
    int32_t invulnerable_after;
    uint8_t laser_after;
    int8_t shield_after;
    uint8_t turbo_after;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, 1, 60, 0, 900, 1, 60, 0, "you\xB4re invulnerable"},
      {0, 500, 1, 60, 0, 900, 1, 60, 0, "you\xB4re invulnerable"},
      {1, 0, 2, 60, 0, 0, 3, 60, 0, "weapon upgrade collected"},
      {1, 0, 4, 60, 0, 0, 4, 60, 0, "weapon upgrade collected"},
      {2, 0, 1, 12, 0, 0, 1, 60, 0, "first aid kit collected"},
      {2, 0, 1, 60, 0, 0, 1, 60, 0, "first aid kit collected"},
      {2, 0, 1, 100, 0, 0, 1, 100, 0, "first aid kit collected"},  // never lowered
      {2, 0, 1, -4, 0, 0, 1, 60, 0, "first aid kit collected"},
      {3, 0, 1, 60, 0, 0, 1, 60, 200, "turbo mode"},
      {3, 0, 1, 60, 120, 0, 1, 60, 200, "turbo mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << ", " << c.message);
    w.Messages = {};
    w.InvulnerableFrames = c.invulnerable;
    w.LaserLevel = c.laser;
    w.Shield = c.shield;
    w.TurboFrames = c.turbo;
    Near(c.kind, 5, -5);
    Update();
    EXPECT_EQ(w.InvulnerableFrames, c.invulnerable_after);
    EXPECT_EQ(w.LaserLevel, c.laser_after);
    EXPECT_EQ(w.Shield, c.shield_after);
    EXPECT_EQ(w.TurboFrames, c.turbo_after);
    EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
  }
}

TEST_F(PickupsTest, TwoCollectedInOneFrameActInListOrderNewestFirst) {
  Near(1, 40, 0);  // out of reach, stays
  Near(3, 10, 10);
  Near(0, -20, 3);  // the newest
  Update();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"you\xB4re invulnerable", "turbo mode"}));
  ASSERT_EQ(std::distance(w.Pickups.begin(), w.Pickups.end()), 1);
  EXPECT_EQ(w.Pickups.front().Kind, 1);
}

// A pick-up touched in the frame in which the mission ended has its effect, but stays, and
// can be collected again in the next mission.
TEST_F(PickupsTest, OutsideFlightACollectedPickupStaysInTheList) {
  Near(1, 0, 0);
  w.GameState = kResults;  // the mission check of this frame ended it
  w.LaserLevel = 1;
  Update();
  EXPECT_EQ(w.LaserLevel, 2);
  EXPECT_EQ(Texts(), std::vector<std::string>{"weapon upgrade collected"});
  ASSERT_FALSE(w.Pickups.empty());

  w.GameState = kInFlight;  // the next mission
  Update();
  EXPECT_EQ(w.LaserLevel, 3);
  EXPECT_TRUE(w.Pickups.empty());
}

TEST_F(PickupsTest, RemoveTakesOutOnlyTheRecordItIsGiven) {
  Near(0, 3000, 0);
  Near(1, 3000, 100);
  Near(2, 3000, 200);
  const TPickup copy = *std::next(w.Pickups.begin());
  RemovePickup(w, copy);  // equal, but not a record of the list
  EXPECT_EQ(std::distance(w.Pickups.begin(), w.Pickups.end()), 3);
  RemovePickup(w, *std::next(w.Pickups.begin()));
  std::vector<uint8_t> kinds;
  for (const TPickup& p : w.Pickups) kinds.push_back(p.Kind);
  EXPECT_EQ(kinds, (std::vector<uint8_t>{2, 0}));
}

// The cell's top-left corner at (X - view x + 288, Y - view y + 208), animated with the
// frame count; a cell that would leave the screen is not drawn.
TEST_F(PickupsTest, EachKindIsDrawnFromItsSheetAndCellAndNeverCut) {
  struct Case {
    uint8_t kind;
    int32_t frame;
    const Surface& sheet;
    TRect cell;
  };
  const Case cases[] = {
      {0, 13, display.GodmodeSurface, XYWH(32 * 5, 0, 32, 32)},
      {1, 13, display.UpgradeSurface, XYWH(32 * 13, 0, 32, 32)},
      {2, 13, display.FirstaidSurface, XYWH(32 * 4, 0, 32, 32)},
      {3, 13, display.FirstaidSurface, XYWH(32 * 4, 32, 32, 32)},
      {3, 18, display.FirstaidSurface, XYWH(0, 32, 32, 32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " frame " << c.frame);
    w.Pickups.clear();
    FillSurface(display.BackBuffer, 0);
    w.FrameCount = c.frame;
    Near(c.kind, -150, 100);
    Update();
    EXPECT_EQ(Shown(288 - 150, 208 + 100, c.cell), Cell(c.sheet, c.cell));
    EXPECT_GT(Lit(XYWH(288 - 150, 208 + 100, 32, 32)), 0);
  }
  for (const TPoint off : {TPoint{321, 0}, TPoint{0, 241}, TPoint{-289, 0}, TPoint{0, -209}}) {
    w.Pickups.clear();
    FillSurface(display.BackBuffer, 0);
    Near(0, off.x, off.y);
    Update();
    EXPECT_EQ(Lit(XYWH(0, 0, kScreenWidth, kScreenHeight)), 0) << off.x << "," << off.y;
  }
}

}  // namespace
}  // namespace qlm
