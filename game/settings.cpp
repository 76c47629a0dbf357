/*
 * Packs the settings into a fixed-size record and back, and keeps it on disk. SettingsFile holds
 * in saved_ the record it last read or tried to write, and SaveChanges writes when the current one
 * differs. Read comes first: until then writable_ is false and Save does nothing.
 */
#include "game/settings.h"

#include <iostream>

namespace qlm {
namespace {

constexpr std::string_view kDefaultName = "Player";

// Any byte but 0 switches on, so a damaged file never leaves a switch at a third value.
uint8_t SwitchByte(uint8_t stored) { return stored == 0 ? 0 : 1; }

}  // namespace

std::array<uint8_t, kConfigSize> EncodeSettings(const World& world) {
  // Zeroed, so the bytes after a short name are the same each time and SaveChanges can compare
  // whole records.
  std::array<uint8_t, kConfigSize> record{};
  record[0] = world.MusicOn;
  record[1] = world.SfxOn;
  const std::string_view name = world.PlayerName.view();
  // A length byte, then the name: "Player" gives 6 in byte 2, its letters in 3 to 8 and zeros up
  // to 14.
  record[2] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), record.begin() + 3);
  return record;
}

bool DecodeSettings(std::span<const uint8_t> bytes, World& world) {
  world.MusicOn = bytes.size() > 0 ? SwitchByte(bytes[0]) : 1;
  world.SfxOn = bytes.size() > 1 ? SwitchByte(bytes[1]) : 1;
  // Set before the checks, so that an early return leaves the default name.
  world.PlayerName = ShortString<12>(kDefaultName);
  if (bytes.size() < 3) return false;
  // A stored length of 200 counts as 12, the most the name holds.
  const std::size_t length = std::min<std::size_t>(bytes[2], 12);
  if (bytes.size() < 3 + length) return false;
  world.PlayerName.Assign(
      std::string_view(reinterpret_cast<const char*>(bytes.data()) + 3, length));
  // Nine bytes can hold "Player" whole, yet the record is short and gives false.
  return bytes.size() >= kConfigSize;
}

bool ReadSettings(World& world, Platform& platform) {
  const FileRead file = platform.ReadFile(kConfigFile);
  switch (file.status) {
    case FileRead::Status::kMissing:
      DecodeSettings({}, world);
      return true;
    case FileRead::Status::kUnreadable:
      DecodeSettings({}, world);
      std::cerr << "quillomar: " << file.error
                << "; using the default settings, and leaving the file as it is\n";
      return false;
    case FileRead::Status::kOk:
      if (!DecodeSettings(file.bytes, world))
        std::cerr << "quillomar: " << kConfigFile << " is only " << file.bytes.size()
                  << " bytes long; the missing settings take their defaults\n";
      return true;
  }
  return false;
}

bool WriteSettings(const World& world, Platform& platform) {
  const auto record = EncodeSettings(world);
  std::string error;
  if (platform.WriteFile(kConfigFile, record, error)) return true;
  std::cerr << "quillomar: the settings were not saved: " << error << "\n";
  return false;
}

void SettingsFile::Read(World& world, Platform& platform) {
  writable_ = ReadSettings(world, platform);
  saved_ = EncodeSettings(world);
}

void SettingsFile::SaveChanges(const World& world, Platform& platform) {
  if (EncodeSettings(world) != saved_) Save(world, platform);
}

void SettingsFile::Save(const World& world, Platform& platform) {
  if (!writable_) return;
  // Kept even when the write fails, so a full disk is reported once per change, not per frame.
  saved_ = EncodeSettings(world);
  WriteSettings(world, platform);
}

}  // namespace qlm
