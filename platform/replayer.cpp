/*
 * Walks one cursor, next_, through the records and holds the game to them. Tick hands over the
 * events of frame_, ticks the game and compares claims and states; while the game runs inside
 * those calls it comes back through Ticks, RandomizeSeed and ReadFile, which use up the next
 * record by way of Take. A record that does not fit ends the replay in Part, and from then on
 * finished_ keeps Tick and Take from touching the records.
 */
#include "platform/replayer.h"

#include <utility>

#include "platform/folder_files.h"

namespace qlm {
namespace {

using Kind = Record::Kind;

// Rests on the order of the enum: the events come first and kClose is the last of them, so a new
// event belongs before it.
bool IsEvent(Kind kind) { return kind <= Kind::kClose; }

// What the recorded game did at a record, for a parting's message.
std::string Described(const Record& record) {
  switch (record.kind) {
    case Kind::kKeyDown: return "had key " + std::to_string(record.key) + " pressed";
    case Kind::kKeyUp: return "had key " + std::to_string(record.key) + " let go";
    case Kind::kText: return "had text typed";
    case Kind::kMouseMove: return "had the mouse moved";
    case Kind::kMouseDown: return "had a click";
    case Kind::kPadDown: return "had a pad button pressed";
    case Kind::kPadUp: return "had a pad button let go";
    case Kind::kPadStick: return "had the pad's stick moved";
    case Kind::kPadGone: return "lost its pad";
    case Kind::kClose: return "was asked to close";
    case Kind::kClock: return "read the clock";
    case Kind::kSeed: return "took a seed";
    case Kind::kFile:
    case Kind::kData: return "read " + record.name;
    case Kind::kClaim: return "completed a mission (" + record.text + ")";
    case Kind::kState: return "ran the frame";
    case Kind::kEnd: return "ended";
  }
  return {};
}

}  // namespace

// A recording refused here is finished at once, which keeps an empty list of records from ever
// being indexed.
Replayer::Replayer(const Recording& recording, Platform& machine, std::string_view version)
    : PlatformInFront(machine), records_(recording.records) {
  // ParseRecording makes none without its end; the replay counts on it.
  if (records_.empty() || records_.back().kind != Kind::kEnd) Part("the recording has no end");
  if (recording.version != version)
    notes_.push_back("recorded by version " + recording.version + ", replayed by version " +
                     std::string(version) + ": the checks tell whether it still plays the same");
}

// Tick and its helpers use both pointers without a check, so this has to come before the first
// Tick.
void Replayer::Attach(InputSink& game, RecordedGame& watch) {
  game_ = &game;
  watch_ = &watch;
}

std::vector<std::string> Replayer::TakeNotes() { return std::exchange(notes_, {}); }

void Replayer::Part(std::string why) {
  parting_ = "frame " + std::to_string(frame_) + ": " + std::move(why);
  finished_ = true;
  // Asks the machine itself; the replayer's own Quit only marks that the game has closed.
  machine_.Quit();
}

// Leaves parting_ empty, so a replay the viewer stops early has neither a parting nor the end
// reached.
void Replayer::Stop() {
  finished_ = true;
  machine_.Quit();
}

void Replayer::KeyDown(int virtual_key) {
  if (virtual_key == vk::kEscape) Stop();
}

const Record* Replayer::Take(Kind kind, std::string_view what, std::string_view name) {
  if (finished_) return nullptr;
  const Record& next = records_[next_];
  // The cursor moves only on a match. Records without a file have an empty name, which the default
  // argument matches. With a seed next in frame 5, a clock read parts with "the game read the
  // clock, where the recorded game took a seed".
  if (next.frame == frame_ && next.kind == kind && next.name == name) return &records_[next_++];
  Part("the game " + std::string(what) +
       (next.frame == frame_ ? ", where the recorded game " + Described(next)
                             : ", which the recorded game did not in this frame"));
  return nullptr;
}

void Replayer::Deliver(const Record& event) {
  switch (event.kind) {
    case Kind::kKeyDown: game_->KeyDown(event.key); break;
    case Kind::kKeyUp: game_->KeyUp(event.key); break;
    case Kind::kText: game_->TextInput(event.text); break;
    case Kind::kMouseMove: game_->MouseMove(event.x, event.y); break;
    case Kind::kMouseDown: game_->MouseDown(); break;
    case Kind::kPadDown: game_->PadButtonDown(static_cast<PadButton>(event.key)); break;
    case Kind::kPadUp: game_->PadButtonUp(static_cast<PadButton>(event.key)); break;
    case Kind::kPadStick: game_->PadStick(event.x, event.y); break;
    case Kind::kPadGone: game_->PadGone(); break;
    case Kind::kClose: game_->CloseRequested(); break;
    default: break;
  }
}

void Replayer::CheckClaim() {
  const std::string claim = watch_->TakeClaim();
  if (claim.empty() || finished_) return;
  const Record* recorded = Take(Kind::kClaim, "completed a mission (" + claim + ")");
  // Reached even where the recording claims another, or none: --verify tells it.
  claims_.push_back({frame_, claim});
  if (recorded && recorded->text != claim)
    Part("the replay reaches " + claim + ", where the recording claims " + recorded->text);
}

void Replayer::CheckEnd(const Record& end) {
  // This may step past the last record; both ways out set finished_, so nothing reads there.
  ++next_;
  if (states_.AtEnd(*watch_) != end.value) {
    Part("at the end the game's states are not the ones recorded");
    return;
  }
  reached_end_ = true;
  Stop();
}

void Replayer::Tick() {
  if (finished_) return;
  // The recording ends with its end line, so there is always a next record here.
  while (!finished_ && !game_closed_ && records_[next_].frame == frame_ &&
         IsEvent(records_[next_].kind)) {
    // The cursor moves on before the event is delivered, because the game may read the clock or a
    // file while handling it, and Take must then find the record after the event.
    Deliver(records_[next_++]);
    CheckClaim();
  }
  if (finished_) return;
  const Record& next = records_[next_];
  // Looked at before game_closed_, since a game that closes just where the recording ends has done
  // right. The frame of the end gets its events but no tick.
  if (next.kind == Kind::kEnd && next.frame == frame_) return CheckEnd(next);
  if (game_closed_) return Part("the game closed, where the recorded game went on");
  game_->Tick();
  CheckClaim();
  if (finished_) return;
  // Added in every frame, also where the recording has no state record to compare with.
  states_.AddFrame(*watch_);
  if (records_[next_].frame == frame_ && records_[next_].kind == Kind::kState) {
    if (states_.value() != records_[next_].value)
      return Part("the game's states are not the ones recorded");
    ++next_;
  }
  // A record still left in this frame is something the recorded game did and the replay did not.
  // Once past this, the cursor stands at a later frame, and frames without records simply go by.
  if (records_[next_].frame == frame_)
    return Part("the game ended the frame, where the recorded game then " +
                Described(records_[next_]));
  ++frame_;
}

uint32_t Replayer::Ticks() {
  if (const Record* clock = Take(Kind::kClock, "read the clock"))
    last_clock_ = static_cast<uint32_t>(clock->value);
  // Once the replay has ended, the clock stands still at the last recorded value, or at 0 if none
  // was read.
  return last_clock_;
}

uint64_t Replayer::RandomizeSeed() {
  const Record* seed = Take(Kind::kSeed, "took a seed");
  return seed ? seed->value : 0;
}

FileRead Replayer::ReadFile(std::string_view name) {
  if (IsDataFile(name)) {
    // The build's data comes from the machine; when it is not what the recorded game read,
    // the checks of the state tell whether that matters.
    FileRead file = machine_.ReadFile(name);
    const Record* recorded = Take(Kind::kData, "read " + std::string(name), name);
    // A data file that differs is only noted; one read out of turn has already parted in Take.
    if (recorded && (recorded->status != file.status ||
                     (file.status == FileRead::Status::kOk && recorded->value != DataChecksum(file.bytes))))
      notes_.push_back(std::string(name) + " is not the one the game was recorded with");
    return file;
  }
  FileRead file;
  const Record* recorded = Take(Kind::kFile, "read " + std::string(name), name);
  if (!recorded) return file;
  file.status = recorded->status;
  file.bytes.assign(recorded->text.begin(), recorded->text.end());
  // The recording keeps only the status, so the error text is made anew.
  if (file.status == FileRead::Status::kMissing) file.error = std::string(name) + ": file not found";
  if (file.status == FileRead::Status::kUnreadable)
    file.error = std::string(name) + ": could not be read when the game was recorded";
  return file;
}

}  // namespace qlm
