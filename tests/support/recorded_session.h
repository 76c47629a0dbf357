// A whole game recorded on the headless platform, played through the recorder as the machine
// would play it: the menus by the mouse, each mission to its end, the flight by a pilot that
// reads the screen's state as a player reads the screen.
#pragma once

#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>

#include "core/recorded_state.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/recorder.h"
#include "platform/replayer.h"
#include "tests/support/game_fixture.h"

namespace qlm::testing {

// Turns towards the nearest live alien, fires when it faces it, and closes in on it: some
// twenty kills before the aliens wear its shield down.
class Pilot {
 public:
  void Fly(const World& world, InputSink& keys) {
    const TAlien* target = nullptr;
    double nearest = 1e9;
    for (const TAlien& alien : world.Aliens) {
      const double d = std::hypot(alien.X - world.ShipX, alien.Y - world.ShipY);
      if (alien.Dying == kAlienAlive && d < nearest) {
        nearest = d;
        target = &alien;
      }
    }
    int turn = 0;
    bool facing = false;
    if (target) {
      const double turns = std::atan2(world.ShipY - target->Y, target->X - world.ShipX) /
                           (2 * std::numbers::pi);
      const double off = std::remainder(turns * 256 - world.ShipHeading, 256.0);
      // A turn rate of r goes on for about r * r / 4 steps of heading once let go.
      const double coast = world.TurnRate * std::abs(world.TurnRate) / 4.0;
      if (off - coast > 2) turn = 1;
      if (off - coast < -2) turn = -1;
      facing = std::abs(off) < 6;
    }
    Hold(keys, vk::kLeft, turn > 0, left_);
    Hold(keys, vk::kRight, turn < 0, right_);
    Hold(keys, vk::kControl, facing, fire_);
    Hold(keys, vk::kUp, facing && nearest > 250, thrust_);
    Hold(keys, vk::kDown, nearest < 150 && world.ShipSpeed > 0, brake_);
  }

  // Lets go of every key it holds.
  void LetGo(InputSink& keys) {
    for (auto [key, held] : {std::pair{vk::kLeft, &left_}, {vk::kRight, &right_},
                             {vk::kControl, &fire_}, {vk::kUp, &thrust_}, {vk::kDown, &brake_}})
      Hold(keys, key, false, *held);
  }

 private:
  static void Hold(InputSink& keys, int key, bool down, bool& held) {
    if (down == held) return;
    held = down;
    if (down) {
      keys.KeyDown(key);
    } else {
      keys.KeyUp(key);
    }
  }
  bool left_ = false, right_ = false, fire_ = false, thrust_ = false, brake_ = false;
};

// A game as the program makes it, on the headless platform behind a recorder.
struct RecordedSession {
  explicit RecordedSession(HeadlessOptions options = GameFixture::DefaultOptions())
      : machine(std::move(options)), recorder(machine, text, "1.0"), game(recorder),
        watch(game.world()) {
    recorder.Attach(game, watch);
    game.Create();
    game.Show();
  }

  const World& world() const { return game.world(); }

  void Frames(int n) {
    for (int i = 0; i < n && !game.closed(); ++i) {
      machine.AdvanceFrame();
      recorder.Tick();
    }
  }
  void Click(int x, int y) {
    recorder.MouseMove(x, y);
    recorder.MouseDown();
    Frames(2);
  }
  // From the intro or the title to the flight of mission `mission` in ship type `ship`,
  // under the player's name `name` when one is given.
  void Launch(int mission, int ship = 0, std::string_view name = {}) {
    while (world().GameState == kIntro) Frames(1);
    Click(300, 200);
    Click(300, 152 + 48 * mission);
    for (int i = 0; i < ship; ++i) Click(270, 240);
    if (!name.empty()) {
      Click(300, 110);
      for (const char c : name) {  // as the keyboard sends a letter
        recorder.KeyDown(std::toupper(static_cast<unsigned char>(c)));
        recorder.TextInput(std::string_view(&c, 1));
        recorder.KeyUp(std::toupper(static_cast<unsigned char>(c)));
      }
      recorder.KeyDown(vk::kReturn);
      recorder.KeyUp(vk::kReturn);
      Frames(2);
    }
    Click(300, 360);
  }
  // The pilot flies until the mission ends or `frames` have passed.
  void Fly(int frames) {
    for (int i = 0; i < frames && world().GameState == kInFlight; ++i) {
      pilot.Fly(world(), recorder);
      Frames(1);
    }
    pilot.LetGo(recorder);
  }
  // The icon strip's "return to menu?", confirmed.
  void Surrender() {
    recorder.MouseMove(160, 30);
    Frames(20);
    Click(160, 30);
    Frames(20);
    Click(232, 288);
  }
  // The recording's text, ended with the state as it is.
  std::string Finish() {
    std::string error;
    EXPECT_TRUE(recorder.Finish(error)) << error;
    return text.str();
  }

  HeadlessPlatform machine;
  std::ostringstream text;
  Recorder recorder;
  Game game;
  WorldWatch watch;
  Pilot pilot;
};

// A recording replayed to its end, or to where it parts, on the headless platform.
struct ReplayedSession {
  explicit ReplayedSession(const Recording& recording,
                           HeadlessOptions options = GameFixture::DefaultOptions())
      : machine(std::move(options)), replayer(recording, machine, "1.0"), game(replayer),
        watch(game.world()) {
    replayer.Attach(game, watch);
    game.Create();
    game.Show();
    while (!replayer.finished()) replayer.Tick();
  }

  HeadlessPlatform machine;
  Replayer replayer;
  Game game;
  WorldWatch watch;
};

}  // namespace qlm::testing
