/*
 * Writes a game's run to a stream as lines, each stamped with the frame it belongs to. Events pass
 * through Event or Tick to the game, and what the game asks of the machine meanwhile comes back
 * through Ticks, RandomizeSeed and ReadFile, so those lines fall between the event's own and the
 * next one's. Once finished_ is set, Write drops everything while the game still gets its events
 * and answers.
 */
#include "platform/recorder.h"

#include <iostream>

#include "platform/folder_files.h"

namespace qlm {
namespace {

using Kind = Record::Kind;

// Room for the records of one more frame: its events, the reads of its tick, its checks.
constexpr uint64_t kFrameRoom = 64 << 10;

}  // namespace

Recorder::Recorder(Platform& machine, std::ostream& out, std::string_view version)
    : PlatformInFront(machine), out_(out) {
  const std::string head = RecordingHead(version);
  out_ << head;
  written_ += head.size();
}

// Keeps plain pointers and owns neither object. Events use both without a check, and so does
// Finish while the recording is still open, so this has to come first.
void Recorder::Attach(InputSink& game, RecordedGame& watch) {
  game_ = &game;
  watch_ = &watch;
}

void Recorder::Write(const Record& record) {
  if (finished_) return;
  line_.clear();
  AppendRecordLine(record, line_);
  line_ += '\n';
  out_ << line_;
  written_ += line_.size();
}

void Recorder::WriteClaim() {
  if (std::string claim = watch_->TakeClaim(); !claim.empty())
    Write({.frame = frame_, .kind = Kind::kClaim, .text = std::move(claim)});
}

// Runs before an event or tick is started, never in the middle of one, so the end line follows
// everything the previous one caused.
void Recorder::EndWhenFull() {
  if (finished_ || written_ + kFrameRoom <= kMostRecordingBytes) return;
  std::cerr << "quillomar: the recording is full at frame " << frame_
            << "; it ends there, and the game goes on unrecorded\n";
  // Has to come before finished_ is set, or Write would drop it.
  Write({.frame = frame_, .kind = Kind::kEnd, .value = states_.AtEnd(*watch_)});
  out_.flush();
  finished_ = true;
}

bool Recorder::Finish(std::string& error) {
  if (!finished_) Write({.frame = frame_, .kind = Kind::kEnd, .value = states_.AtEnd(*watch_)});
  finished_ = true;
  // Buffered output may fail only when flushed, so the stream is tested after this.
  out_.flush();
  if (!out_) {
    error = "could not be written whole";
    return false;
  }
  // Only a player's file of megabytes, read whole at a start, gets it there.
  if (written_ > kMostRecordingBytes) {
    error = std::to_string(written_) + " bytes, more than the " +
            std::to_string(kMostRecordingBytes) + " a replay reads";
    return false;
  }
  return true;
}

// The line goes out before the game gets the event, so that clock values, seeds and files read
// while handling it follow it. The claim can only be asked for afterwards, when the game has
// acted.
template <class PassOn>
void Recorder::Event(Record record, PassOn pass_on) {
  EndWhenFull();
  record.frame = frame_;
  Write(record);
  pass_on();
  WriteClaim();
}

// A tick has no line of its own; its reads carry its frame number. The state is added after the
// game has run the frame, and a check line covers all frames so far: with frame_ starting at 1,
// they come at 10, 20, 30. frame_ moves on last, so later events count towards the next frame, and
// it does so even when the recording has ended.
void Recorder::Tick() {
  EndWhenFull();
  game_->Tick();
  WriteClaim();
  if (!finished_) {
    states_.AddFrame(*watch_);
    if (frame_ % kCheckEvery == 0) {
      Write({.frame = frame_, .kind = Kind::kState, .value = states_.value()});
      out_.flush();  // a game that crashes leaves all but its last frames
    }
  }
  ++frame_;
}

void Recorder::KeyDown(int virtual_key) {
  Event({.kind = Kind::kKeyDown, .key = virtual_key}, [&] { game_->KeyDown(virtual_key); });
}

void Recorder::KeyUp(int virtual_key) {
  Event({.kind = Kind::kKeyUp, .key = virtual_key}, [&] { game_->KeyUp(virtual_key); });
}

void Recorder::TextInput(std::string_view utf8) {
  Event({.kind = Kind::kText, .text = std::string(utf8)}, [&] { game_->TextInput(utf8); });
}

void Recorder::MouseMove(int x, int y) {
  Event({.kind = Kind::kMouseMove, .x = x, .y = y}, [&] { game_->MouseMove(x, y); });
}

void Recorder::MouseDown() {
  Event({.kind = Kind::kMouseDown}, [&] { game_->MouseDown(); });
}

void Recorder::PadButtonDown(PadButton button) {
  // The button is stored as its enumerator's number, kUp as 2, so reordering PadButton would
  // change what existing recordings mean.
  Event({.kind = Kind::kPadDown, .key = static_cast<int32_t>(button)},
        [&] { game_->PadButtonDown(button); });
}

void Recorder::PadButtonUp(PadButton button) {
  Event({.kind = Kind::kPadUp, .key = static_cast<int32_t>(button)},
        [&] { game_->PadButtonUp(button); });
}

void Recorder::PadStick(int x, int y) {
  Event({.kind = Kind::kPadStick, .x = x, .y = y}, [&] { game_->PadStick(x, y); });
}

void Recorder::PadGone() {
  Event({.kind = Kind::kPadGone}, [&] { game_->PadGone(); });
}

void Recorder::CloseRequested() {
  Event({.kind = Kind::kClose}, [&] { game_->CloseRequested(); });
}

uint32_t Recorder::Ticks() {
  const uint32_t now = machine_.Ticks();
  Write({.frame = frame_, .kind = Kind::kClock, .value = now});
  return now;
}

uint64_t Recorder::RandomizeSeed() {
  const uint64_t seed = machine_.RandomizeSeed();
  Write({.frame = frame_, .kind = Kind::kSeed, .value = seed});
  return seed;
}

FileRead Recorder::ReadFile(std::string_view name) {
  FileRead file = machine_.ReadFile(name);
  Record record{.frame = frame_, .status = file.status, .name = std::string(name)};
  if (IsDataFile(name)) {
    // The build's own files: a checksum tells whether a replay reads the same.
    record.kind = Kind::kData;
    record.value = DataChecksum(file.bytes);
  } else {
    // Any other file goes in whole, byte for byte, with its status, so the recording also holds a
    // read that failed.
    record.kind = Kind::kFile;
    record.text.assign(file.bytes.begin(), file.bytes.end());
  }
  Write(record);
  return file;
}

}  // namespace qlm
