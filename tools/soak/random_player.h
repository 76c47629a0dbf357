// A random player for the soak: between two frames it may press and release keys, type,
// move the mouse and click, anywhere on any screen, but never in a way that ends the
// program, so one run can go on for a million frames.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "game/game.h"

namespace qlm::soak {

struct PlayerCounts {
  int64_t key_events = 0;
  int64_t typed = 0;
  int64_t moves = 0;
  int64_t clicks = 0;
  int64_t quit_clicks_skipped = 0;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : random_(seed) {}

  // What the player does before the next frame.
  void Act(Game& form);
  const PlayerCounts& counts() const { return counts_; }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void ToggleFlightKey(Game& form);
  void PressOtherKey(Game& form);
  void Type(Game& form);
  void Move(Game& form);
  void Click(Game& form);

  std::mt19937_64 random_;
  std::array<bool, 5> held_{};  // the flight keys held down, by their place in kFlightKeys
  PlayerCounts counts_;
};

// A click that would end the program: the title's quit item, or the yes button of an open
// "really quit?" box.
bool ClickWouldQuit(const World& world);

}  // namespace qlm::soak
