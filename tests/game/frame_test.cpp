// A frame is its updates and its draws: every draw makes the same pixels again from a copy
// of the world as it found it, and the updates alone run a mission as the whole frame does.
#include "game/frame.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/hiscores.h"
#include "game/in_flight_frame.h"
#include "game/screens.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "tests/support/game_fixture.h"
#include "tests/support/launch.h"

namespace qlm {
namespace {

using testing::GameFixture;

// Row by row, as the headless platform keeps a presented frame.
std::vector<uint16_t> Pixels(const Surface& surface) {
  std::vector<uint16_t> pixels;
  pixels.reserve(static_cast<size_t>(surface.width()) * surface.height());
  for (int y = 0; y < surface.height(); ++y)
    pixels.insert(pixels.end(), surface.row(y), surface.row(y) + surface.width());
  return pixels;
}

// Makes every draw of the game again on a display of its own, from a copy of the world and
// the sketch as the draw found them, and checks that the copies come out unchanged.
class Mirror final : public DrawWatcher {
 public:
  Mirror(Platform& platform, const ImageArchive& pictures) : display(platform) {
    display.Initialize();
    display.RestoreSurfaces(pictures);
  }
  void Drawing(const World& world, const Sketch& sketch, const Redraw& redraw) override {
    const World world_copy = world;
    const Sketch sketch_copy = sketch;
    redraw(world_copy, sketch_copy, display);
    if (!(world_copy == world)) ++changed_worlds;
  }

  Display display;
  int changed_worlds = 0;
};

// The game played from its first frame through every screen, with the mirror watching every
// draw: after each frame the mirror's back buffer holds the presented frame, so its
// FrameHash is the same.
TEST(Frame, EveryDrawMadeAgainFromACopyOfTheWorldGivesTheSameFrame) {
  GameFixture game;
  Mirror mirror(game.platform, game.form.pictures());
  game.form.WatchDraws(&mirror);
  World& world = game.world();
  world.SfxOn = world.MusicOn = 1;
  std::set<int> screens;
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const Screen before = world.GameState;
      screens.insert(before);
      game.platform.AdvanceFrame();
      game.form.Tick();
      // Leaving the intro made the menu pictures on the game's display.
      if (before == kIntro && world.GameState != kIntro)
        mirror.display.MakeMenuAtlas(game.form.pictures());
      ASSERT_EQ(game.platform.LastFrame(), Pixels(mirror.display.BackBuffer))
          << "frame " << world.FrameCount << " on screen " << int{world.GameState};
    }
  };
  auto click = [&](int x, int y) {
    game.form.MouseMove(x, y);
    game.form.MouseDown();
  };
  run(235);            // the intro, then the title
  click(300, 204);     // start
  run(3);
  click(300, 252);     // mission 2
  click(300, 110);     // the name box
  game.form.TextInput("Nia");
  run(3);
  game.form.KeyDown(vk::kReturn);
  click(300, 360);     // launch
  testing::LaunchShip(world);
  world.MissionMode = 2;
  // A busy sky: aliens alive and exploding around the ship, a station in reach, a pick-up.
  for (int i = 0; i < 20; ++i) {
    TAlien& alien = world.Aliens[i];
    alien.X = static_cast<int16_t>(4750 + 60 * (i % 8));
    alien.Y = static_cast<int16_t>(4800 + 150 * (i / 8));
    alien.Dying = static_cast<uint8_t>(i % 3 == 0 ? 1 + i : 0);
  }
  world.Beamers[0] = {5100, 4950};
  world.Pickups.push_front({.Kind = 1, .X = 5200, .Y = 5100});
  game.form.KeyDown(vk::kControl);
  game.form.KeyDown(vk::kLeft);
  run(40);
  game.form.MouseMove(160, 20);  // the strip, then the surrender box
  run(5);
  game.form.MouseDown();
  run(20);
  click(232, 288);     // yes: the results
  run(3);
  click(450, 420);     // the ranking
  run(3);
  click(150, 30);      // its first tab
  run(3);
  click(300, 420);     // back to the title
  click(300, 300);     // the credits
  run(5);
  EXPECT_EQ(screens, (std::set<int>{kIntro, kTitle, kMissionChoice, kShipChoice, kInFlight,
                                     kResults, kRanking, kCredits}));
  EXPECT_EQ(mirror.changed_worlds, 0);
}

// A mission's updates with no display, and the same with one.
struct Mission {
  explicit Mission(bool drawn)
      : platform(GameFixture::DefaultOptions()),
        sound(platform),
        display(platform),
        screens(display, pictures),
        services{sound, platform, screens},
        frame(world, sketch, services, drawn ? &display : nullptr, pictures, nullptr) {
    sound.LoadArchive();
    if (!drawn) return;
    const FileRead archive = platform.ReadFile("pic.dxg");
    pictures.Load(archive.bytes, "pic.dxg");
    display.Initialize();
    display.RestoreSurfaces(pictures);
  }
  void Fly() {
    platform.AdvanceFrame();
    ++world.FrameCount;
    InFlightFrame(frame);
  }

  HeadlessPlatform platform;
  Sound sound;
  ImageArchive pictures;
  Display display;  // set up only when drawn
  ScreenTable screens;
  Services services;
  World world;
  Sketch sketch;
  Frame frame;
};

// Mission 3 two kills short of its end, firing into a line of aliens: the kills, the
// contacts, a pick-up and the end of the mission come out the same whether anything is
// drawn or not, sounds and saved tables too.
TEST(Frame, TheRulesOfAMissionRunWithNoDisplay) {
  Mission drawn(true), rules(false);
  for (Mission* m : {&drawn, &rules}) {
    World& w = m->world;
    testing::LaunchShip(w);
    SetDefaultHiscores(w);
    w.MissionMode = 3;
    w.Kills = 28;
    w.SfxOn = 1;
    w.FireKey = 1;
    w.FireInterval = 2;
    w.ShipHeading = 64;  // straight up, into the line
    for (int i = 0; i < kAlienSlots; ++i)
      w.Aliens[i] = {.Kind = 0, .X = static_cast<int16_t>(i < 4 ? 4968 : 100),
                     .Y = static_cast<int16_t>(4700 - 80 * i), .HitPoints = 0};
    for (TAsteroid& asteroid : w.Asteroids) asteroid = {.X = 100, .Y = 9000};
    for (Point16& beamer : w.Beamers) beamer = {1000, 1000};
    w.Pickups.push_front({.Kind = 3, .X = 5000, .Y = 4990});
    m->platform.TakePlayedWaves();
  }
  int frame = 0;
  for (; frame < 120 && drawn.world.GameState == kInFlight; ++frame) {
    drawn.Fly();
    rules.Fly();
    ASSERT_EQ(rules.world, drawn.world) << "frame " << frame;
    ASSERT_EQ(rules.platform.TakePlayedWaves(), drawn.platform.TakePlayedWaves())
        << "frame " << frame;
  }
  EXPECT_EQ(rules.world.GameState, kResults);
  EXPECT_EQ(rules.world.Kills, 30);
  EXPECT_EQ(rules.world.MissionCompleted, 1);
  EXPECT_GT(rules.world.TurboFrames, 0) << "the pick-up was collected";
  EXPECT_EQ(rules.platform.ReadFile("hiscore.dat").status, FileRead::Status::kOk);
  EXPECT_EQ(rules.platform.ReadFile("hiscore.dat").bytes,
            drawn.platform.ReadFile("hiscore.dat").bytes);
}

}  // namespace
}  // namespace qlm
