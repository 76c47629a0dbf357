// The recorder stands in front of the game as the machine's events reach it, and in front of
// the machine as the game reaches it: it passes everything on, and writes each event with
// its frame, every clock value and seed it hands out, every read of the player's files, the
// checksum of every data file read, and the game's states every kCheckEvery frames
// (platform/recording.h).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/platform_in_front.h"
#include "platform/recorded_game.h"
#include "platform/recording.h"

namespace qlm {

class Recorder final : public PlatformInFront, public InputSink {
 public:
  static constexpr uint32_t kCheckEvery = 10;

  // Writes the head at once; `machine` is the real platform.
  Recorder(Platform& machine, std::ostream& out, std::string_view version);

  // The game the events go on to, and what tells its state; before the first event.
  void Attach(InputSink& game, RecordedGame& watch);
  // Writes the end line once, with the state as it is. False, with `error`, when the
  // recording could not be written whole.
  bool Finish(std::string& error);

  void Tick() override;
  void KeyDown(int virtual_key) override;
  void KeyUp(int virtual_key) override;
  void TextInput(std::string_view utf8) override;
  void MouseMove(int x, int y) override;
  void MouseDown() override;
  void PadButtonDown(PadButton button) override;
  void PadButtonUp(PadButton button) override;
  void PadStick(int x, int y) override;
  void PadGone() override;
  void CloseRequested() override;

  // What the game reads of the machine is written as it is handed out.
  uint32_t Ticks() override;
  uint64_t RandomizeSeed() override;
  FileRead ReadFile(std::string_view name) override;

 private:
  // An event: written, passed on to the game, then its claim if it completed a mission.
  template <class PassOn>
  void Event(Record record, PassOn pass_on);
  void Write(const Record& record);
  void WriteClaim();
  // Ends the recording before it grows past what a replay reads; the game goes on.
  void EndWhenFull();

  std::ostream& out_;
  InputSink* game_ = nullptr;
  RecordedGame* watch_ = nullptr;
  StateTrail states_;
  uint32_t frame_ = 1;  // the frame being run, or the next one between frames
  uint64_t written_ = 0;
  bool finished_ = false;
  std::string line_;  // the line being written, kept for its room
};

}  // namespace qlm
