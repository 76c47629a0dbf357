/*
 * Exercises the icon strip, the confirmation box and the sound and music switches that the mouse
 * reaches in flight. Clicks go through the form's handlers, while the step functions are called
 * directly, so that a test can stop an animation at an exact step. An icon either flips a switch
 * at once or opens the box with an action, which the yes button then carries out. Results are read
 * from the World, the streams, the played waves, the files and the back buffer.
 */
#include "frontend/in_game_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hiscores.h"
#include "core/mission.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "frontend/launch.h"
#include "game/settings.h"
#include "sound/sound.h"
#include "tests/frontend/front_end_fixture.h"

namespace qlm {
namespace {

using Waves = std::vector<std::string>;

// Centres of four icons, each 64 pixels wide and high, so the mouse is well inside whichever one
// is clicked.
constexpr TPoint kIcon[] = {{32, 32}, {96, 32}, {160, 32}, {224, 32}};  // 11 to 14
constexpr TPoint kYes{232, 288}, kNo{408, 288};

class InGameMenuTest : public testing::FrontEndTest {
 protected:
  InGameMenuTest() {
    Screen(kInFlight);
    // A surrender counts as a completed mission only in mode 2, so the tests start from there.
    world().MissionMode = 2;
    SetDefaultHiscores(world());
  }
  void ClickIcon(uint8_t item) { ClickAt(kIcon[item - kSoundIcon].x, kIcon[item - kSoundIcon].y); }
  void AnswerAt(TPoint p) { ClickAt(p.x, p.y); }
  // Returns the first line whose Counter is above 0, or an empty string. Tests that switch several
  // times empty Messages in between, since an earlier text still counting could be found instead.
  std::string TopMessage() {
    for (const TTickerLine& line : world().Messages)
      if (line.Counter > 0) return std::string(line.Text.view());
    return {};
  }
  Display& display() { return game.form.display(); }
  SoundStream& engine() { return services().sound.EngineStream(); }
  SoundStream& music() { return services().sound.MusicStream(); }
};

// At 4 pixels a frame the strip needs 16 frames for its 64 pixels; the 17th shows that the height
// stops at the limit, when opening and when closing.
TEST_F(InGameMenuTest, TheStripSlidesFourPixelsAFrameAndItsIconsAnswerAtOnce) {
  platform().SetTicks(5000000);
  // Row 63 is the last that opens the strip and row 64, used below, the first that closes it.
  // Likewise x = 255 is the last column of the fourth icon and 256 belongs to none.
  Move(100, 63);
  EXPECT_EQ(world().MouseMoveTicks, 5000000);
  EXPECT_EQ(world().StripOpen, 1);
  EXPECT_EQ(world().HoverItem, kMusicIcon);
  for (int frame = 1; frame <= 17; ++frame) {
    StepIconStrip(world());
    DrawIconStrip(world(), display());
    EXPECT_EQ(world().StripHeight, std::min(4 * frame, 64));
  }
  Move(255, 0);
  EXPECT_EQ(world().HoverItem, kTerminateIcon);
  Move(256, 0);
  EXPECT_EQ(world().HoverItem, 0);
  Move(100, 64);
  EXPECT_EQ(world().StripOpen, 0);
  EXPECT_EQ(world().HoverItem, 0) << "the highlight goes at once";
  for (int frame = 1; frame <= 17; ++frame) {
    StepIconStrip(world());
    DrawIconStrip(world(), display());
    EXPECT_EQ(world().StripHeight, std::max(64 - 4 * frame, 0));
  }
}

TEST_F(InGameMenuTest, TheStripShowsTheHighlightAndTheSwitchedOffMarks) {
  const TRect strip = XYWH(0, 0, 256, 64);
  // Open and at full height, the strip has nothing left to slide, so two pictures can differ only
  // by the highlight or the switches.
  auto draw = [&] {
    FillSurface(display().BackBuffer, 0);
    world().StripOpen = 1;
    world().StripHeight = 64;
    StepIconStrip(world());
    DrawIconStrip(world(), display());
    std::vector<uint16_t> pixels;
    for (int y = strip.Top; y < strip.Bottom; ++y)
      for (int x = strip.Left; x < strip.Right; ++x) pixels.push_back(display().BackBuffer.at(x, y));
    return pixels;
  };
  const auto plain = draw();
  world().HoverItem = kSoundIcon;
  EXPECT_NE(draw(), plain);
  world().HoverItem = 0;
  world().SfxOn = 0;
  const auto sfx_off = draw();
  EXPECT_NE(sfx_off, plain);
  world().MusicOn = 0;
  // Compared with the picture that already has the effects off, so the music must leave a mark of
  // its own.
  EXPECT_NE(draw(), sfx_off);
}

TEST_F(InGameMenuTest, TheBoxGrowsFromTheIconToItsEndInSixteenSteps) {
  ClickIcon(kSurrenderIcon);
  const TConfirmBox& box = world().ConfirmBox;
  EXPECT_EQ(box.Visible, 1);
  EXPECT_EQ(box.Action, kReturnToMenu);
  EXPECT_EQ(box.CurRect, (TRect{128, 0, 192, 64}));
  EXPECT_EQ(box.Prompt.view(), "return to menu?");
  EXPECT_EQ(box.TextX, 208);
  StepConfirmBox(world());
  // One sixteenth of the way from the icon to the end, fractions dropped: left 128 + 32/16 = 130,
  // top 120/16 = 7.5 gives 7, right 192 + 288/16 = 210, bottom 64 + 296/16 = 82.5 gives 82.
  EXPECT_EQ(box.CurRect, (TRect{130, 7, 210, 82}));
  // Fourteen more steps make fifteen, one short of the end.
  for (int step = 2; step < 16; ++step) StepConfirmBox(world());
  EXPECT_NE(box.CurRect, ConfirmBoxEndRect);
  StepConfirmBox(world());
  EXPECT_EQ(box.Step, 16);
  EXPECT_EQ(box.CurRect, (TRect{160, 120, 480, 360}));
  // A step past the sixteenth must change neither the count nor the rectangle.
  StepConfirmBox(world());
  EXPECT_EQ(box.Step, 16);
  EXPECT_EQ(box.CurRect, ConfirmBoxEndRect);

  ClickIcon(kTerminateIcon);  // another icon starts the box again from there
  EXPECT_EQ(box.Action, kQuitGame);
  EXPECT_EQ(box.Step, 0);
  EXPECT_EQ(box.CurRect, (TRect{192, 0, 256, 64}));
  EXPECT_EQ(box.Prompt.view(), "really quit?");
  EXPECT_EQ(box.TextX, 240);
}

TEST_F(InGameMenuTest, SurrenderAnswersWhileTheBoxGrowsAndCountsOnlyInMission2) {
  // Mission 2 comes last because its surrender writes the hiscore file. The file stays on the
  // platform, so a later mission 1 or 3 would wrongly seem to have written it.
  for (int32_t mission : {1, 3, 2}) {
    SCOPED_TRACE(::testing::Message() << "mission " << mission);
    Screen(kInFlight);
    world().MissionMode = mission;
    world().Score = 5500;
    ClickIcon(kSurrenderIcon);
    // Two steps of sixteen leave the box still growing, yet the yes button has to answer at its
    // final place.
    StepConfirmBox(world());
    StepConfirmBox(world());
    Played();
    AnswerAt(kYes);
    EXPECT_EQ(world().GameState, kResults);
    EXPECT_EQ(world().MissionCompleted, mission == 2);
    EXPECT_EQ(world().ConfirmBox.Visible, 0);
    EXPECT_EQ(platform().ReadFile(kHiscoreFile).status == FileRead::Status::kOk, mission == 2);
    const Waves played = Played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played[0], "click");
  }
}

// Five frames at 4 pixels leave the strip at 20. The new mission keeps that height and the
// finished box, and only StripOpen is back at 0.
TEST_F(InGameMenuTest, AnOpenBoxAndTheStripsHeightCarryIntoTheNextMission) {
  Move(160, 32);
  for (int frame = 0; frame < 5; ++frame) StepIconStrip(world());
  Click();
  for (int step = 0; step < 16; ++step) StepConfirmBox(world());
  EndMission(world(), services(), true);  // the time ran out under the open box
  StartMission(world(), services());
  EXPECT_EQ(world().ConfirmBox.Visible, 1);
  EXPECT_EQ(world().ConfirmBox.Step, 16);
  EXPECT_EQ(world().StripHeight, 20);
  EXPECT_EQ(world().StripOpen, 0);
}

TEST_F(InGameMenuTest, NoClosesTheBoxAndTheButtonsDoNothingWhileItIsClosed) {
  ClickIcon(kTerminateIcon);
  Played();
  AnswerAt({376, 320});  // the no button's corner
  EXPECT_EQ(world().ConfirmBox.Visible, 0);
  EXPECT_EQ(world().GameState, kInFlight);
  EXPECT_EQ(Played(), Waves{"click"});
  // With the box closed, both points give neither a wave nor a quit.
  AnswerAt(kYes);
  AnswerAt(kNo);
  EXPECT_FALSE(game.form.closed());
  EXPECT_TRUE(Played().empty());
}

TEST_F(InGameMenuTest, QuitConfirmedStopsBothStreamsRecordsNothingAndWritesTheSettings) {
  // Both streams are started first, since otherwise finding them stopped would prove nothing. The
  // high score serves the same purpose: it would be worth recording, yet no hiscore file may
  // appear.
  engine().Start();
  music().Start();
  world().Score = 99999;
  ClickIcon(kTerminateIcon);
  AnswerAt({264, 256});  // the yes button's corner
  EXPECT_TRUE(game.form.closed());
  ASSERT_TRUE(engine().State() && music().State());
  EXPECT_FALSE(engine().State()->playing);
  EXPECT_FALSE(music().State()->playing);
  EXPECT_EQ(platform().ReadFile(kHiscoreFile).status, FileRead::Status::kMissing);
  EXPECT_EQ(platform().ReadFile(kConfigFile).status, FileRead::Status::kOk);
}

TEST_F(InGameMenuTest, TheSwitchesTurnTheStreamsAndPostTheirTexts) {
  engine().Start();
  ClickIcon(kSoundIcon);
  // The movement onto the icon gives "select" and the press gives "click", both while effects are
  // still on. The second press below comes without a movement and with effects off, so it plays
  // nothing before it switches them on.
  EXPECT_EQ(Played(), (Waves{"select", "click"})) << "the click sounds before the switch";
  EXPECT_EQ(world().SfxOn, 0);
  EXPECT_FALSE(engine().State()->playing);
  EXPECT_EQ(TopMessage(), "SFX disabled");
  world().Messages = {};
  Click();
  EXPECT_TRUE(Played().empty()) << "switching on is silent";
  EXPECT_EQ(world().SfxOn, 1);
  EXPECT_TRUE(engine().State()->playing);
  EXPECT_EQ(TopMessage(), "SFX enabled");

  world().Messages = {};
  ClickIcon(kMusicIcon);
  EXPECT_EQ(world().MusicOn, 0);
  EXPECT_FALSE(music().State()->playing);
  EXPECT_EQ(TopMessage(), "music disabled");
  world().Messages = {};
  // The music was not started in this test, so it plays now only because the switch started it.
  Click();
  EXPECT_EQ(world().MusicOn, 1);
  EXPECT_TRUE(music().State()->playing);
  EXPECT_EQ(TopMessage(), "music enabled");
}

TEST(InGameMenu, TheSwitchesPostTheirTextsEvenWithoutStreams) {
  HeadlessOptions options = testing::GameFixture::DefaultOptions();
  // Without an audio device only the flag and the message can be checked, so no stream is looked
  // at here.
  options.audio_device = false;
  testing::GameFixture game(options);
  World& world = game.world();
  world.GameState = kInFlight;
  world.MusicOn = 0;
  game.form.MouseMove(96, 32);
  game.form.MouseDown();
  EXPECT_EQ(world.MusicOn, 1);
  EXPECT_EQ(world.Messages[0].Text.view(), "music enabled");
}

TEST_F(InGameMenuTest, ANumberLeftFromTheShipChoiceOnlyClicksAndClosesTheBox) {
  ClickIcon(kSurrenderIcon);
  // HoverItem and MousePos are set directly, because a movement through the form would work out
  // the item anew and lose the leftover 3.
  world().HoverItem = 3;
  world().MousePos = {300, 200};
  Played();
  const World before = world();
  Click();
  EXPECT_EQ(Played(), Waves{"click"});
  // Comparing the whole World shows that closing the box is the only change, so the 3 chose
  // neither a ship nor an answer.
  World expected = before;
  expected.ConfirmBox.Visible = 0;
  EXPECT_EQ(world(), expected);
}

TEST_F(InGameMenuTest, TheOutlineTurnsOrangeUnderTheMouseAndTheButtonsShowWhenFullyOpen) {
  ClickIcon(kSurrenderIcon);
  // Fifteen steps leave the box one short of its full size, the last state in which the buttons
  // must be absent.
  for (int step = 0; step < 15; ++step) StepConfirmBox(world());
  auto draw = [&](TPoint mouse) {
    world().MousePos = mouse;
    FillSurface(display().BackBuffer, 0);
    Canvas& canvas = SurfaceCanvas(display().BackBuffer);
    DrawConfirmBox(world(), canvas);
    ReleaseCanvas(canvas);
    DrawConfirmButtons(world(), display());
  };
  draw(kYes);
  EXPECT_EQ(display().BackBuffer.at(kYes.x, kYes.y), 0) << "no buttons while it grows";
  StepConfirmBox(world());
  draw({300, 200});
  // (320, 120) lies on the top edge of the full box, 160..480 by 120..360. The mouse at (300, 200)
  // is inside it, and at (10, 400) outside.
  EXPECT_EQ(display().BackBuffer.at(320, 120), ToRgb565({255, 150, 0}));
  EXPECT_NE(display().BackBuffer.at(kYes.x, kYes.y), 0);
  draw({10, 400});
  EXPECT_EQ(display().BackBuffer.at(320, 120), ToRgb565({0, 255, 0}));
}

}  // namespace
}  // namespace qlm
