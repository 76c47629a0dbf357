// A recorded game as text: what the machine handed the game, frame by frame (every event,
// every clock value, every seed, every read of the player's files, a checksum of every data
// file read), and the checks a replay must meet (the state every few frames, the claim of
// each completed mission, the state at the end). docs/formats.md describes the lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qlm {

inline constexpr std::string_view kRecordingMagic = "quillomar recording 1";
// Some three hours of flight, more in the menus: a recorder ends its recording before it
// grows past this, and a larger file is not read.
inline constexpr uint64_t kMostRecordingBytes = uint64_t{16} << 20;

struct Record {
  enum class Kind : uint8_t {
    // The events, each before the tick of its frame.
    kKeyDown, kKeyUp, kText, kMouseMove, kMouseDown, kPadDown, kPadUp, kPadStick, kPadGone,
    kClose,
    // What the game read of the machine, in the order it read it.
    kClock, kSeed, kFile, kData,
    // The checks: a completed mission's claim, the state after a tick, and the end.
    kClaim, kState, kEnd,
  };

  // The frame the record came before (an event) or in (a read or a check); the reads before
  // the first tick, at start-up, belong to frame 1.
  uint32_t frame = 1;
  Kind kind = Kind::kEnd;
  int32_t key = 0;  // kKeyDown, kKeyUp: the virtual key; kPadDown, kPadUp: the PadButton
  int32_t x = 0, y = 0;  // kMouseMove, kPadStick
  // kClock: the milliseconds; kSeed: the seed; kData: the file's checksum; kState, kEnd:
  // the state's checksum.
  uint64_t value = 0;
  FileRead::Status status = FileRead::Status::kOk;  // kFile, kData
  std::string name{};  // kFile, kData: the file's bare name
  // kText: the typed UTF-8; kClaim: what the mission reached; kFile: the file's bytes.
  std::string text{};

  bool operator==(const Record&) const = default;
};

struct Recording {
  std::string version;          // of the build that recorded it
  std::vector<Record> records;  // as they happened; the last one is the end
};

// The first lines of a recording, each with its line end.
std::string RecordingHead(std::string_view version);
// One record as its line, without the line end, added to what `line` holds: the recorder
// keeps one string for its lines, so that a steady frame writes its records without allocating.
void AppendRecordLine(const Record& record, std::string& line);
// The same as a string of its own.
std::string RecordLine(const Record& record);

// The checksum a data-file record holds of the file's bytes.
uint64_t DataChecksum(std::span<const uint8_t> bytes);

// Reads a whole recording. False, with `error` naming the line and the frame the recording
// had reached, when a line is not a record, or when the file stops before its end line (it
// was cut off).
bool ParseRecording(std::string_view text, Recording& recording, std::string& error);

// Reads the recording file at `path`: a regular file of at most kMostRecordingBytes. False
// with `error` naming the file.
bool ReadRecordingFile(const std::string& path, Recording& recording, std::string& error);

}  // namespace qlm
