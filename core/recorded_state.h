// What a recording holds the game to (platform/recorder.h, platform/replayer.h): a checksum
// of the state a replay must reproduce, and what each completed mission reached.
#pragma once

#include <cstdint>
#include <string>

#include "core/world.h"
#include "platform/recorded_game.h"

namespace qlm {

// Over every variable of the world but what the machine's font measures: the one place that
// says which part of the world a replay must reproduce.
uint64_t StateChecksum(const World& world);

// What a completed mission reached, as its claim: `mission 2, score 4300, time 61237 ms,
// name "Zed"` (the name's bytes as they are, escaped where they are not ASCII).
std::string MissionClaim(const World& world);

// Tells a recorder or a replayer the state of a world and the claims it makes.
class WorldWatch : public RecordedGame {
 public:
  explicit WorldWatch(const World& world) : world_(world), screen_(world.GameState) {}
  uint64_t StateChecksum() const override { return qlm::StateChecksum(world_); }
  // The claim of a flight that ended completed since the last call.
  std::string TakeClaim() override;

 private:
  const World& world_;
  uint8_t screen_;  // GameState at the last call
};

}  // namespace qlm
