/*
 * Turns the bytes of an archive into a list of entries and back. ReadArchive takes every field
 * through one Reader, whose position only moves forward, so the fields must be taken in the order
 * in which WriteArchive puts them down. The layout passed in supplies the magic and the attribute
 * size, which means both directions have to be given the same one. Bad input ends in a GameError,
 * and no partial list is returned.
 */
#include "base/archive_file.h"

#include "base/error.h"
#include "base/quoted.h"

namespace qlm {

// The casts come before the shifts because a uint8_t is promoted to int, and a top byte of 0x80 or
// more shifted by 24 would reach its sign bit. The bytes 01 02 00 00 give 0x0201 = 513. The caller
// vouches for four readable bytes.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

namespace {

// Reads forward through the archive, checking every length against what is left.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, std::string_view file) : bytes_(bytes), file_(file) {}

  std::span<const uint8_t> Take(std::size_t n, std::string_view what, std::string_view entry) {
    // pos_ never passes the size, so this subtraction cannot wrap, whereas pos_ + n could for a
    // huge n.
    if (n > bytes_.size() - pos_) Fail(std::string(what) + " runs past the end of the file", entry);
    auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  uint32_t TakeU32(std::string_view what, std::string_view entry) {
    return ReadU32(Take(4, what, entry).data());
  }
  [[noreturn]] void Fail(const std::string& why, std::string_view entry) const {
    std::string message = std::string(file_) + ": ";
    if (!entry.empty()) message += "entry " + std::string(entry) + ": ";
    throw GameError(message + why);
  }

 private:
  std::span<const uint8_t> bytes_;
  std::string_view file_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<ArchiveEntry> ReadArchive(std::span<const uint8_t> bytes, const ArchiveLayout& layout,
                                      std::string_view file_name) {
  Reader in(bytes, file_name);
  const auto magic = in.Take(layout.magic.size(), "the header", "");
  if (std::string_view(reinterpret_cast<const char*>(magic.data()), magic.size()) != layout.magic)
    in.Fail("not an archive of this kind (expected " + std::string(layout.magic) + ")", "");
  const uint32_t count = in.TakeU32("the entry count", "");
  // Each entry needs at least its length bytes, so a huge count fails before any allocation.
  const std::size_t smallest_entry = 1 + layout.attribute_bytes + 4;
  // With 5 attribute bytes the smallest entry is 10 bytes, so a file of 1000 bytes may claim at
  // most 100 entries. The bound is coarse, as it ignores the header; Take catches what slips under
  // it.
  if (count > bytes.size() / smallest_entry) in.Fail("entry count exceeds the file", "");

  std::vector<ArchiveEntry> entries(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Until the name is read, an error can only give the index, as in #3; after that the label
    // carries the quoted name too.
    std::string position = std::to_string(i);
    position.insert(position.begin(), '#');
    ArchiveEntry& e = entries[i];
    const uint8_t name_length = in.Take(1, "the name length", position)[0];
    const auto name = in.Take(name_length, "the name", position);
    e.name.assign(name.begin(), name.end());
    const std::string label = position + " " + Quoted(e.name);
    const auto attributes = in.Take(layout.attribute_bytes, "the attributes", label);
    e.attributes.assign(attributes.begin(), attributes.end());
    const uint32_t length = in.TakeU32("the data length", label);
    const auto payload = in.Take(length, "the data", label);
    e.payload.assign(payload.begin(), payload.end());
  }
  return entries;
}

std::vector<uint8_t> WriteArchive(std::span<const ArchiveEntry> entries,
                                  const ArchiveLayout& layout) {
  std::vector<uint8_t> out(layout.magic.begin(), layout.magic.end());
  AppendU32(out, static_cast<uint32_t>(entries.size()));
  for (const ArchiveEntry& e : entries) {
    const std::string label = "entry " + Quoted(e.name);
    if (e.name.size() > 255) throw GameError(label + ": name longer than 255 bytes");
    // The file does not record the attribute size, so one wrong entry would shift every field a
    // reader takes after it.
    if (e.attributes.size() != layout.attribute_bytes)
      throw GameError(label + ": wrong number of attribute bytes");
    if (e.payload.size() > UINT32_MAX) throw GameError(label + ": data too large");
    out.push_back(static_cast<uint8_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), e.attributes.begin(), e.attributes.end());
    AppendU32(out, static_cast<uint32_t>(e.payload.size()));
    out.insert(out.end(), e.payload.begin(), e.payload.end());
  }
  return out;
}

}  // namespace qlm
