// The replayer plays a recording back to the game: it stands in front of the game as the
// machine's events reach it, and each tick of the machine replays the next recorded frame,
// its events and then its tick; in front of the machine as the game reaches it, it hands out
// the recorded clock values, seeds and player's files, and passes the screen, the sound and
// the data files on to the machine. Every read, claim and state is held to the recording; at
// the first that differs the replay has parted from it, and ends there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_in_front.h"
#include "platform/recorded_game.h"
#include "platform/recording.h"

namespace qlm {

struct ReachedClaim {
  uint32_t frame = 0;
  std::string text;
};

class Replayer final : public PlatformInFront, public InputSink {
 public:
  // `version` is this build's. The replay keeps `recording` and `machine` by reference.
  Replayer(const Recording& recording, Platform& machine, std::string_view version);

  // The game the recorded events go to, and what tells its state; before it is created.
  void Attach(InputSink& game, RecordedGame& watch);

  // Replays the next recorded frame. When the replay ends (the recording's end reached, or
  // parted from it), the machine is asked to quit.
  void Tick() override;
  // The machine's own keys, mouse and pad are the viewer's, not the game's; Escape and a
  // close request stop the replay.
  void KeyDown(int virtual_key) override;
  void KeyUp(int) override {}
  void TextInput(std::string_view) override {}
  void MouseMove(int, int) override {}
  void MouseDown() override {}
  void PadButtonDown(PadButton) override {}
  void PadButtonUp(PadButton) override {}
  void PadStick(int, int) override {}
  void PadGone() override {}
  void CloseRequested() override { Stop(); }

  bool finished() const { return finished_; }
  // The end line was reached with the recorded state.
  bool reached_end() const { return reached_end_; }
  // Empty unless the replay parted from the recording: "frame F: what differed".
  const std::string& parting() const { return parting_; }
  // The frame being replayed, or the next one between frames.
  uint32_t frame() const { return frame_; }
  // The claims of the missions the replay completed, in order; the last may differ from the
  // recording's, where the replay parted.
  const std::vector<ReachedClaim>& claims() const { return claims_; }
  // What differs from the recording without parting from it (another version, other data
  // files), one line each, since the last call.
  std::vector<std::string> TakeNotes();

  // The recorded clock values, seeds and player's files; the data files are the machine's.
  uint32_t Ticks() override;
  uint64_t RandomizeSeed() override;
  FileRead ReadFile(std::string_view name) override;
  // The player's files of a replay are the recording's: nothing is written.
  bool WriteFile(std::string_view, std::span<const uint8_t>, std::string&) override {
    return true;
  }
  // The viewer's mouse and keyboard stay theirs.
  void ConfineCursor(int, int, int, int) override {}
  void ReleaseCursor() override {}
  void StartTextInput() override {}
  void StopTextInput() override {}
  // The replay ends when the recording does: the machine is asked to quit then.
  void Quit() override { game_closed_ = true; }

 private:
  // The next record, if the replay has not ended and it is of `kind` (and of the file `name`)
  // in this frame; else the replay parts, the game having done `what`.
  const Record* Take(Record::Kind kind, std::string_view what, std::string_view name = {});
  void Part(std::string why);
  void Stop();
  void Deliver(const Record& event);
  // After an event or a tick: the claim of a mission it completed.
  void CheckClaim();
  void CheckEnd(const Record& end);

  const std::vector<Record>& records_;
  InputSink* game_ = nullptr;
  RecordedGame* watch_ = nullptr;
  StateTrail states_;
  std::size_t next_ = 0;
  uint32_t frame_ = 1;
  uint32_t last_clock_ = 0;
  bool finished_ = false;
  bool reached_end_ = false;
  bool game_closed_ = false;
  std::string parting_;
  std::vector<ReachedClaim> claims_;
  std::vector<std::string> notes_;
};

}  // namespace qlm
