#include "core/recorded_state.h"

#include <bit>
#include <concepts>
#include <string_view>
#include <utility>

#include "base/quoted.h"
#include "base/word_hash.h"
#include "core/mission.h"
#include "core/variables.h"

namespace qlm {
namespace {

// Feeds every value of a variable to the hash, a word each, through the field lists.
struct StateHash {
  WordHash hash;

  template <std::integral T>
  void Add(T value) {
    hash.Add(static_cast<uint64_t>(value));
  }
  void Add(double value) { hash.Add(std::bit_cast<uint64_t>(value)); }
  // Every byte: those behind a shorter text reach "hiscore.dat".
  template <std::size_t N>
  void Add(const ShortString<N>& text) {
    Add(text.len);
    for (const uint8_t c : text.chars) Add(c);
  }
  template <class T>
  void Add(const Point<T>& point) {
    Add(point.x);
    Add(point.y);
  }
  void Add(const TRect& rect) {
    for (const int32_t side : {rect.Left, rect.Top, rect.Right, rect.Bottom}) Add(side);
  }
  template <class T, std::size_t N>
  void Add(const std::array<T, N>& table) {
    for (const T& element : table) Add(element);
  }
  template <class T>
  void Add(const std::forward_list<T>& list) {
    uint64_t count = 0;
    for (const T& element : list) {
      Add(element);
      ++count;
    }
    Add(count);
  }
  // The name box's widths are pixels of the machine's font, not the game: where they move
  // the caret, the name shows it.
  void Add(const TNameBox& box) {
    ForEachField(box, [&](std::string_view name, const auto& field) {
      if (name != "CaretX" && name != "TextWidth") Add(field);
    });
  }
  template <class R>
    requires requires(const R& r) { ForEachField(r, [](const char*, const auto&) {}); }
  void Add(const R& record) {
    ForEachField(record, [&](const char*, const auto& field) { Add(field); });
  }
};

}  // namespace

uint64_t StateChecksum(const World& world) {
  StateHash state;
  state.Add(world);
  return state.hash.value();
}

std::string MissionClaim(const World& world) {
  return "mission " + std::to_string(world.MissionMode) + ", score " +
         std::to_string(world.Score) + ", time " + std::to_string(MissionElapsedMs(world)) +
         " ms, name " + QuotedWhole(world.PlayerName.view());
}

std::string WorldWatch::TakeClaim() {
  const uint8_t before = std::exchange(screen_, world_.GameState);
  if (before != kInFlight || world_.GameState == kInFlight || !world_.MissionCompleted) return {};
  return MissionClaim(world_);
}

}  // namespace qlm
