// The simulator's replay of a recorded game: as fast as the machine goes, held to every
// check of the recording, ending with the dump of the world it reached, or with the claims
// of the missions it completed.
#pragma once

#include <ostream>
#include <string>

#include "platform/headless/headless_platform.h"

namespace qlm {

struct ReplayRun {
  std::string recording_file;
  std::string shots_dir;  // where a frame is written now and then; empty for none
  bool verify = false;    // print the claims reached instead of the dump
};

// Every this many frames, and at the end, --shots writes the frame.
inline constexpr uint32_t kReplayShotEvery = 300;

// Returns the program's exit code: 0 when the replay reached the recording's end the same,
// 1 when the data is missing or the game failed outside a frame, 2 when the recording cannot
// be read, 3 when the replay parted from it (a claim that differs among them).
int RunReplay(const ReplayRun& run, const HeadlessOptions& machine_options, std::ostream& out,
              std::ostream& errors);

}  // namespace qlm
