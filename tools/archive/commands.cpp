/*
 * Carries entries between a directory with a manifest and a single archive file, for pictures or
 * for sounds. Packing turns each manifest entry and its file into an ArchiveEntry and writes the
 * archive once all have been checked. Unpacking and listing go through LoadArchive, which tells
 * the kind from the leading magic and reads the entries with that kind's layout. Attributes and
 * FromAttributes translate the flags in opposite directions and must agree byte for byte, so a
 * change to one needs the same change in the other.
 */
#include "tools/archive/commands.h"

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "base/archive_file.h"
#include "base/error.h"
#include "base/png_header.h"
#include "tools/archive/files.h"
#include "tools/archive/manifest.h"

namespace qlm {
namespace {

constexpr const char* kManifestName = "manifest.txt";

const ArchiveLayout& LayoutOf(ManifestKind kind) {
  return kind == ManifestKind::kImage ? kImageArchiveLayout : kWaveArchiveLayout;
}

// The position counts from 0, as in the listing.
std::string EntryLabel(std::size_t position, std::string_view name) {
  return "entry #" + std::to_string(position) + " \"" + std::string(name) + "\"";
}

// The length test comes first because the two tags are read from bytes 0 to 3 and 8 to 11; the
// four between them are not looked at.
bool LooksLikeWave(std::span<const uint8_t> bytes) {
  return bytes.size() >= 12 &&
         std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) == "RIFF" &&
         std::string_view(reinterpret_cast<const char*>(bytes.data() + 8), 4) == "WAVE";
}

// The size is compared before the magic, so an empty or very short file matches neither kind and
// ends in the throw.
ManifestKind KindOf(std::span<const uint8_t> bytes, const std::filesystem::path& archive) {
  for (ManifestKind kind : {ManifestKind::kImage, ManifestKind::kWave}) {
    const std::string_view magic = LayoutOf(kind).magic;
    if (bytes.size() >= magic.size() &&
        std::string_view(reinterpret_cast<const char*>(bytes.data()), magic.size()) == magic)
      return kind;
  }
  throw GameError(archive.string() + ": neither an image nor a sound archive");
}

// The kind travels with the entries because their attribute bytes cannot be read without it.
struct LoadedArchive {
  ManifestKind kind;
  std::vector<ArchiveEntry> entries;
};

LoadedArchive LoadArchive(const std::filesystem::path& archive) {
  const std::vector<uint8_t> bytes = ReadWholeFile(archive);
  const ManifestKind kind = KindOf(bytes, archive);
  return {kind, ReadArchive(bytes, LayoutOf(kind), archive.string())};
}

std::vector<uint8_t> Attributes(ManifestKind kind, const ManifestEntry& e) {
  // The braces make a vector of one byte holding the count; in parentheses the same value would be
  // the vector's length.
  if (kind == ManifestKind::kWave) return {e.copies};
  // A picture has five attribute bytes: the flag, 0 or 1, then the four of the colour.
  std::vector<uint8_t> attributes{static_cast<uint8_t>(e.transparent ? 1 : 0)};
  AppendU32(attributes, e.colour);
  return attributes;
}

// Needs one attribute byte for a sound and five for a picture. The file name is made from the
// entry's name, so an entry "ship" packed from hull.png is unpacked as ship.png.
ManifestEntry FromAttributes(ManifestKind kind, const ArchiveEntry& a) {
  ManifestEntry e;
  e.name = a.name;
  if (kind == ManifestKind::kWave) {
    e.file = a.name + ".wav";
    e.copies = a.attributes[0];
  } else {
    e.file = a.name + ".png";
    e.transparent = a.attributes[0] != 0;
    // The colour starts after the flag byte. The mask keeps 24 bits, so 0x01FF00FF becomes
    // 0xFF00FF.
    e.colour = ReadU32(a.attributes.data() + 1) & 0xFFFFFFu;
  }
  return e;
}

void CheckPayload(ManifestKind kind, std::span<const uint8_t> bytes, const std::string& where) {
  if (kind == ManifestKind::kImage && !ReadPngSize(bytes))
    throw GameError(where + ": not a PNG picture");
  if (kind == ManifestKind::kWave && !LooksLikeWave(bytes))
    throw GameError(where + ": not a RIFF WAVE file");
}

}  // namespace

void PackArchive(const std::filesystem::path& dir, const std::filesystem::path& archive) {
  const std::filesystem::path manifest_path = dir / kManifestName;
  const std::vector<uint8_t> text = ReadWholeFile(manifest_path);
  const Manifest manifest =
      ParseManifest(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                    manifest_path.string());

  std::vector<ArchiveEntry> entries;
  std::set<std::string> names;
  for (const ManifestEntry& e : manifest.entries) {
    // One entry is added per turn, so entries.size() is the position of the one at hand.
    const std::string label = manifest_path.string() + ": " + EntryLabel(entries.size(), e.name);
    if (!names.insert(e.name).second) throw GameError(label + ": the name is used twice");
    std::vector<uint8_t> payload = ReadWholeFile(dir / e.file);
    // Must come before the payload is moved into the entry below. The kind comes from the
    // manifest, so a sound named in a picture manifest is refused here.
    CheckPayload(manifest.kind, payload, (dir / e.file).string() + ": " + label);
    entries.push_back({e.name, Attributes(manifest.kind, e), std::move(payload)});
  }
  WriteWholeFile(archive, WriteArchive(entries, LayoutOf(manifest.kind)));
}

// All names are checked before the directory is made, so an archive with a bad name writes
// nothing.
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& dir) {
  const LoadedArchive loaded = LoadArchive(archive);
  Manifest manifest{loaded.kind, {}};
  std::set<std::string> names;
  for (const ArchiveEntry& a : loaded.entries) {
    const std::string label = archive.string() + ": " + EntryLabel(manifest.entries.size(), a.name);
    // The name becomes a file name: it must not lead outside DIR or overwrite another entry.
    if (!IsManifestFileName(a.name)) throw GameError(label + ": the name is not a bare file name");
    // File names are made from entry names, so two equal names would mean one file written twice.
    if (!names.insert(a.name).second) throw GameError(label + ": the name is used twice");
    manifest.entries.push_back(FromAttributes(loaded.kind, a));
  }
  std::error_code error;
  // With an error code passed in, a failure is reported there and becomes a GameError below; a
  // directory that already exists is no error.
  std::filesystem::create_directories(dir, error);
  if (error) throw GameError(dir.string() + ": cannot be made: " + error.message());
  // Both lists were filled in the same order, so index i means the same entry in each. The
  // manifest follows after the files it names.
  for (std::size_t i = 0; i < loaded.entries.size(); ++i)
    WriteWholeFile(dir / manifest.entries[i].file, loaded.entries[i].payload);
  const std::string text = FormatManifest(manifest);
  WriteWholeFile(dir / kManifestName,
                 std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ListArchive(const std::filesystem::path& archive, std::ostream& out) {
  const LoadedArchive loaded = LoadArchive(archive);
  for (std::size_t i = 0; i < loaded.entries.size(); ++i) {
    const ArchiveEntry& a = loaded.entries[i];
    const ManifestEntry e = FromAttributes(loaded.kind, a);
    out << i << ' ' << a.name << ' ';
    if (loaded.kind == ManifestKind::kWave) {
      // int{} makes the count print as a number; a uint8_t would go out as a character, 65 as "A".
      out << a.payload.size() << " bytes, copies " << int{e.copies} << '\n';
      continue;
    }
    const std::optional<PngSize> size = ReadPngSize(a.payload);
    // Lines are written as the loop goes, so those of earlier entries are already out when a later
    // picture is refused.
    if (!size)
      throw GameError(archive.string() + ": " + EntryLabel(i, a.name) + ": not a PNG picture");
    // Six digits and the closing zero fit in 8 because FromAttributes has cut the colour to 24
    // bits.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%06X", e.colour);
    out << size->width << 'x' << size->height << ", " << (e.transparent ? "transparent" : "opaque")
        << ' ' << colour << '\n';
  }
}

}  // namespace qlm
