// "config.ini": the 15-byte settings record (music switch, effects switch, player name).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

inline constexpr std::size_t kConfigSize = 15;
inline constexpr const char* kConfigFile = "config.ini";

// Reads "config.ini" into MusicOn, SfxOn and PlayerName. A missing file gives the defaults;
// a short or unreadable one gives the defaults for what is missing and a warning on stderr.
void ReadSettings(World& world, Platform& platform);
// Replaces "config.ini"; a failed write is reported on stderr and returns false.
bool WriteSettings(const World& world, Platform& platform);

std::array<uint8_t, kConfigSize> EncodeSettings(const World& world);
// Takes the fields the bytes hold whole; returns false when some were missing.
bool DecodeSettings(std::span<const uint8_t> bytes, World& world);

}  // namespace qlm
