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
// a short one gives the defaults for what is missing and a warning on stderr. A file that is
// there but cannot be read gives the defaults and a warning, and false: it holds the player's
// settings, so it must not be replaced.
bool ReadSettings(World& world, Platform& platform);
// Replaces "config.ini"; a failed write is reported on stderr and returns false.
bool WriteSettings(const World& world, Platform& platform);

std::array<uint8_t, kConfigSize> EncodeSettings(const World& world);
// Takes the fields the bytes hold whole; returns false when some were missing.
bool DecodeSettings(std::span<const uint8_t> bytes, World& world);

// "config.ini" over a run: read at start-up, then written whenever the settings change, so
// that a game ended without closing (a kill, a lost X connection) keeps them, and when the
// game closes. Never written before it was read, nor when it could not be read.
class SettingsFile {
 public:
  void Read(World& world, Platform& platform);
  // After every event: written when the settings differ from what the file holds.
  void SaveChanges(const World& world, Platform& platform);
  // On closing: written whatever changed, so that every run leaves the file.
  void Save(const World& world, Platform& platform);

 private:
  bool writable_ = false;
  std::array<uint8_t, kConfigSize> saved_{};  // what the file holds, as far as the game knows
};

}  // namespace qlm
