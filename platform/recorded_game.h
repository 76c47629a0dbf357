// What a recording holds the game to, as the game itself tells it: the platform knows no
// World, so the recorder and the replayer ask through this.
#pragma once

#include <cstdint>
#include <string>

namespace qlm {

class RecordedGame {
 public:
  virtual ~RecordedGame() = default;
  // A checksum of the state a replay must reproduce.
  virtual uint64_t StateChecksum() const = 0;
  // What a mission completed since the last call reached, one line of text; empty when none.
  virtual std::string TakeClaim() = 0;
};

}  // namespace qlm
