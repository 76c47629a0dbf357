#include "tools/soak/random_player.h"

#include <string_view>

#include "platform/platform.h"

namespace qlm::soak {
namespace {

constexpr std::array<int, 5> kFlightKeys = {vk::kUp, vk::kDown, vk::kLeft, vk::kRight,
                                            vk::kControl};
constexpr std::array<int, 6> kEditKeys = {vk::kBackspace, vk::kDelete, vk::kReturn,
                                          vk::kShift,     vk::kEscape, vk::kSpace};

// What a name may be typed of: letters, digits, a blank, and characters of two and three
// UTF-8 bytes, with the key each comes from.
struct TypedCharacter {
  std::string_view utf8;
  int virtual_key;
};
constexpr std::array<TypedCharacter, 8> kCharacters = {{
    {"a", 'A'}, {"Q", 'Q'}, {"z", 'Z'}, {"7", '7'}, {" ", vk::kSpace},
    {"\xc3\xa9", 0xBA}, {"\xc2\xb4", 0xDD}, {"\xe2\x82\xac", 'E'},
}};

// Points worth aiming at, so the menus are gone through and not only hit by luck: the
// buttons of every screen, the icon strip, and the confirmation box's buttons. (Left, top,
// right, bottom, all included.)
struct Area {
  int left, top, right, bottom;
};
constexpr std::array<Area, 13> kTargets = {{
    {186, 181, 434, 371},  // title and mission choice buttons
    {121, 91, 519, 144},   // the player's name
    {121, 211, 319, 269},  // previous and next ship
    {121, 336, 519, 389},  // launch
    {196, 401, 444, 447},  // ranking: back
    {47, 11, 591, 105},    // ranking: the three tabs
    {47, 401, 591, 447},   // results: back and ranking
    {196, 321, 444, 367},  // credits: back
    {0, 0, 255, 63},       // the icon strip
    {128, 0, 191, 63},     // surrender
    {200, 256, 264, 320},  // yes
    {376, 256, 440, 320},  // no
    {160, 120, 480, 360},  // the box
}};

bool Inside(const TPoint& p, const TRect& r) {
  return p.x >= r.Left && p.x <= r.Right && p.y >= r.Top && p.y <= r.Bottom;
}

}  // namespace

bool ClickWouldQuit(const World& world) {
  if (world.GameState == kTitle) return world.HoverItem == 4;
  return world.GameState == kInFlight && world.ConfirmBox.Visible &&
         world.ConfirmBox.Action == 2 && Inside(world.MousePos, ConfirmYesRect);
}

void RandomPlayer::Act(Game& form) {
  if (Chance(0.04)) ToggleFlightKey(form);
  if (Chance(0.005)) PressOtherKey(form);
  if (Chance(0.02)) Type(form);
  if (Chance(0.15)) Move(form);
  if (Chance(0.04)) Click(form);
}

void RandomPlayer::ToggleFlightKey(Game& form) {
  const int i = Below(static_cast<int>(kFlightKeys.size()));
  if (held_[i]) {
    form.KeyUp(kFlightKeys[i]);
  } else {
    form.KeyDown(kFlightKeys[i]);
  }
  held_[i] = !held_[i];
  ++counts_.key_events;
}

void RandomPlayer::PressOtherKey(Game& form) {
  // Now and then any key at all, as a player's elbow would press it.
  const int key =
      Chance(0.3) ? 1 + Below(254) : kEditKeys[Below(static_cast<int>(kEditKeys.size()))];
  form.KeyDown(key);
  form.KeyUp(key);
  counts_.key_events += 2;
}

void RandomPlayer::Type(Game& form) {
  // A key press with its character, in the order the machine delivers them.
  const TypedCharacter& c = kCharacters[Below(static_cast<int>(kCharacters.size()))];
  form.KeyDown(c.virtual_key);
  form.TextInput(c.utf8);
  form.KeyUp(c.virtual_key);
  ++counts_.typed;
}

void RandomPlayer::Move(Game& form) {
  int x = Below(kScreenWidth), y = Below(kScreenHeight);
  if (Chance(0.6)) {
    const Area& a = kTargets[Below(static_cast<int>(kTargets.size()))];
    x = a.left + Below(a.right - a.left + 1);
    y = a.top + Below(a.bottom - a.top + 1);
  }
  form.MouseMove(x, y);
  ++counts_.moves;
}

void RandomPlayer::Click(Game& form) {
  if (ClickWouldQuit(form.world())) {
    ++counts_.quit_clicks_skipped;
    return;
  }
  form.MouseDown();
  ++counts_.clicks;
}

}  // namespace qlm::soak
