// The three high-score tables and their file "hiscore.dat" (660 bytes: three tables of 11
// entries of 20 bytes). Writes Hiscores.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

inline constexpr std::size_t kHiscoreEntrySize = 20;
inline constexpr std::size_t kHiscoreFileSize =
    kHiscoreTables * kHiscoreEntries * kHiscoreEntrySize;
inline constexpr const char* kHiscoreFile = "hiscore.dat";

// The table a mission enters: 0 and 1 hold scores, 2 (mission 3 and above) times. A mission
// number below 1 reads the first table.
int HiscoreTableOf(int32_t mission_mode);

// At start-up: the file's tables, or the defaults when there is none. A file that cannot be
// read whole gives the defaults and one warning on stderr, and stays as it is.
void LoadHiscores(World& world, Platform& platform);
// Enters the value into the table of the current mission when it reaches the ten places.
// True when it entered.
bool EnterHiscore(World& world, int32_t value, std::string_view name);
// Writes the tables to the file, unless the file is there but cannot be read; a save failed
// or left out is reported on stderr.
void SaveHiscores(const World& world, Platform& platform);

void SetDefaultHiscores(World& world);
std::vector<uint8_t> EncodeHiscores(const World& world);
// False, and nothing changed, unless the bytes hold a whole record.
bool DecodeHiscores(std::span<const uint8_t> bytes, World& world);

}  // namespace qlm
