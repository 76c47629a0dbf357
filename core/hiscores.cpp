/*
 * Keeps the ranked tables in memory, best entry first, and carries them to and from a file of
 * fixed-size records. EncodeHiscores and DecodeHiscores have to agree on the byte layout.
 * EnterHiscore changes memory only, so a new entry reaches the file through a later SaveHiscores.
 */
#include "core/hiscores.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "base/archive_file.h"

namespace qlm {
namespace {

constexpr int kTimeTable = 2;
constexpr int kRankedPlaces = kHiscoreEntries - 1;  // the last entry only catches a drop-off

// In the time table the smaller value is better. Both comparisons are strict, so a tie stays below
// the older entry.
bool Ranks(int table, int32_t value, int32_t above) {
  return table == kTimeTable ? value < above : value > above;
}

}  // namespace

// Modes 1, 2 and 3 give tables 0, 1 and 2; a mode outside them takes the nearest, so 0 gives 0 and
// 7 gives 2.
int HiscoreTableOf(int32_t mission_mode) { return std::clamp(mission_mode - 1, 0, kTimeTable); }

void SetDefaultHiscores(World& world) {
  for (int t = 0; t < kHiscoreTables; ++t) {
    for (int j = 0; j < kHiscoreEntries; ++j) {
      THiscoreEntry& entry = world.Hiscores[t][j];
      entry = {};
      entry.Name.Assign("Moxquibelton");
      // Times rise and scores fall from entry to entry, which is the order EnterHiscore's search
      // relies on.
      entry.Value = t == kTimeTable ? 1200000 + 60000 * j : 10000 - 1000 * j;
    }
  }
}

std::vector<uint8_t> EncodeHiscores(const World& world) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kHiscoreFileSize);
  for (const THiscoreTable& table : world.Hiscores) {
    for (const THiscoreEntry& entry : table) {
      AppendU32(bytes, static_cast<uint32_t>(entry.Value));
      bytes.push_back(entry.Name.len);
      // All 12 characters are written whatever the name's length, which keeps every record the
      // same size.
      bytes.insert(bytes.end(), entry.Name.chars.begin(), entry.Name.chars.end());
      bytes.insert(bytes.end(), entry.Filler.begin(), entry.Filler.end());
    }
  }
  return bytes;
}

bool DecodeHiscores(std::span<const uint8_t> bytes, World& world) {
  // The size is checked before anything is written, so a short file leaves the world untouched.
  // Bytes beyond the expected size are ignored.
  if (bytes.size() < kHiscoreFileSize) return false;
  const uint8_t* p = bytes.data();
  for (THiscoreTable& table : world.Hiscores) {
    for (THiscoreEntry& entry : table) {
      entry.Value = static_cast<int32_t>(ReadU32(p));
      // A damaged length never lets a name reach past its 12 bytes.
      entry.Name.len = std::min<uint8_t>(p[4], ShortString<12>::capacity());
      // In a record the value starts at byte 0, the length is byte 4, the name starts at 5 and the
      // filler at 17.
      std::copy_n(p + 5, entry.Name.chars.size(), entry.Name.chars.begin());
      std::copy_n(p + 17, entry.Filler.size(), entry.Filler.begin());
      p += kHiscoreEntrySize;
    }
  }
  return true;
}

void LoadHiscores(World& world, Platform& platform) {
  const FileRead file = platform.ReadFile(kHiscoreFile);
  if (file.status == FileRead::Status::kOk && DecodeHiscores(file.bytes, world)) return;
  SetDefaultHiscores(world);
  // A missing file gives the defaults without a message.
  if (file.status == FileRead::Status::kUnreadable)
    std::cerr << "quillomar: " << file.error << "; using the default high scores\n";
  else if (file.status == FileRead::Status::kOk)
    std::cerr << "quillomar: " << kHiscoreFile << " is only " << file.bytes.size()
              << " bytes long; using the default high scores\n";
}

// The search climbs from the bottom while the value beats the entry above: 8500 passes 8000 and
// stops below 9000. A value that does not beat the last ranked entry changes nothing and returns
// false.
bool EnterHiscore(World& world, int32_t value, std::string_view name) {
  const int t = HiscoreTableOf(world.MissionMode);
  THiscoreTable& table = world.Hiscores[t];
  int place = kRankedPlaces;
  while (place > 0 && Ranks(t, value, table[place - 1].Value)) --place;
  if (place == kRankedPlaces) return false;
  // The entries move down one place, starting from the last because source and target overlap. The
  // lowest ranked one lands in the spare entry.
  std::move_backward(table.begin() + place, table.begin() + kRankedPlaces, table.end());
  table[place].Value = value;
  table[place].Name.Assign(name);  // the bytes behind a shorter name keep the old ones
  return true;
}

void SaveHiscores(const World& world, Platform& platform) {
  // A file that is there but cannot be read may hold the player's own tables, which the game
  // could not show: it is not replaced by the defaults with one entry.
  if (const FileRead old = platform.ReadFile(kHiscoreFile);
      old.status == FileRead::Status::kUnreadable) {
    std::cerr << "quillomar: the high scores were not saved: " << old.error
              << "; the file is left as it is\n";
    return;
  }
  std::string error;
  // A failed write is only reported; the tables in memory stay as they are.
  if (!platform.WriteFile(kHiscoreFile, EncodeHiscores(world), error))
    std::cerr << "quillomar: the high scores were not saved: " << error << "\n";
}

}  // namespace qlm
