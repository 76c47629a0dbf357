// What a recording holds the game to, as the game itself tells it: the platform knows no
// World, so the recorder and the replayer ask through this.
#pragma once

#include <cstdint>
#include <string>

#include "base/word_hash.h"

namespace qlm {

class RecordedGame {
 public:
  virtual ~RecordedGame() = default;
  // A checksum of the state a replay must reproduce.
  virtual uint64_t StateChecksum() const = 0;
  // What a mission completed since the last call reached, one line of text; empty when none.
  virtual std::string TakeClaim() = 0;
};

// The states of every frame so far as one checksum, so that a state that differed in a single
// frame still shows at the next check.
class StateTrail {
 public:
  void AddFrame(const RecordedGame& game) { frames_.Add(game.StateChecksum()); }
  uint64_t value() const { return frames_.value(); }
  // With the state at the end, after the events that came after the last frame.
  uint64_t AtEnd(const RecordedGame& game) const {
    WordHash end = frames_;
    end.Add(game.StateChecksum());
    return end.value();
  }

 private:
  WordHash frames_;
};

}  // namespace qlm
