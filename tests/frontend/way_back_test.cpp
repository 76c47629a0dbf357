// Escape, each screen's way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/front_end_fixture.h"
#include "tests/support/launch.h"

namespace qlm {
namespace {

using Waves = std::vector<std::string>;

class WayBackTest : public testing::FrontEndTest {
 protected:
  void Escape() {
    game.form.KeyDown(vk::kEscape);
    game.form.KeyUp(vk::kEscape);
  }
};

// The intro ends at once, as its last frame ends it: the menu pictures are made and the
// music starts. Each menu goes back as its back button would; the title and the results, which
// have no screen before, stay.
TEST_F(WayBackTest, EscapeSkipsTheIntroAndLeavesEachMenuForTheScreenBefore) {
  Frames(3);
  ASSERT_EQ(world().GameState, kIntro);
  Played();
  Escape();
  EXPECT_EQ(world().GameState, kTitle);
  EXPECT_EQ(Played(), Waves{}) << "no click: there was nothing to click";
  ASSERT_TRUE(services().sound.MusicStream().State());
  EXPECT_TRUE(services().sound.MusicStream().State()->playing);
  Frames(1);
  EXPECT_EQ(game.form.failed_frames(), 0);

  const struct {
    qlm::Screen from, to;
  } cases[] = {
      {kCredits, kTitle},   {kRanking, kTitle},  {kMissionChoice, kTitle},
      {kShipChoice, kMissionChoice}, {kTitle, kTitle}, {kResults, kResults},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.from});
    Screen(c.from);
    Escape();
    EXPECT_EQ(world().GameState, c.to);
    EXPECT_EQ(Played(), c.to == c.from ? Waves{} : Waves{"click"});
  }
}

// In flight Escape asks "return to menu?" as the surrender icon does, and closes an open box,
// whichever it asks, as its no would; the game goes on.
TEST_F(WayBackTest, InFlightEscapeAsksReturnToMenuAndClosesAnOpenBox) {
  testing::LaunchShip(world());
  world().MissionMode = 2;
  Escape();
  const TConfirmBox& box = world().ConfirmBox;
  EXPECT_EQ(box.Visible, 1);
  EXPECT_EQ(box.Action, 1);
  EXPECT_EQ(box.Prompt.view(), "return to menu?");
  EXPECT_EQ(box.CurRect, (TRect{128, 0, 192, 64}));
  EXPECT_EQ(Played(), Waves{"click"});
  Frames(17);
  EXPECT_EQ(box.Step, 16);
  Escape();
  EXPECT_EQ(box.Visible, 0);
  EXPECT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(Played(), Waves{"click"});

  ClickAt(224, 32);  // "really quit?"
  ASSERT_EQ(box.Action, 2);
  Escape();
  EXPECT_EQ(box.Visible, 0);
  EXPECT_FALSE(game.form.closed());
}

// An open name box takes Escape first: it closes keeping the old name, and only the next
// Escape leaves the ship choice.
TEST_F(WayBackTest, EscapeInTheNameBoxClosesItKeepingTheOldName) {
  Screen(kShipChoice);
  ClickAt(300, 110);
  ASSERT_EQ(world().NameBox.Visible, 1);
  game.form.TextInput("Zed");
  Escape();
  EXPECT_EQ(world().NameBox.Visible, 0);
  EXPECT_EQ(world().PlayerName.view(), "Player");
  EXPECT_EQ(world().GameState, kShipChoice);
  EXPECT_FALSE(platform().text_input());
  EXPECT_FALSE(platform().cursor_confined());
  Escape();
  EXPECT_EQ(world().GameState, kMissionChoice);
}

}  // namespace
}  // namespace qlm
