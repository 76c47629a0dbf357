/*
 * Converts between manifest text and a Manifest value. ParseManifest cuts the text into lines and
 * words, checks the words by entry kind and appends one entry a line, throwing at the first
 * violation. FormatManifest writes the same word order back under a heading that the parser skips
 * as a comment. It writes names unquoted, so it relies on names that pass IsManifestFileName.
 */
#include "tools/archive/manifest.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "base/bare_name.h"
#include "base/error.h"

namespace qlm {

bool IsManifestFileName(std::string_view name) {
  // A blank would split the word, a line end the entry.
  return IsBareName(name) && name.find_first_of(" \t\r\n") == std::string_view::npos;
}

namespace {

// Returns views into the line, not copies, so they hold only as long as the text does. A run of
// blanks counts as one separator, and a blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be digits: "12x" stops short of the end, and a number too big for 32 bits
// sets ec. out may have changed even when the result is false.
bool ParseNumber(std::string_view word, int base, uint32_t max, uint32_t& out) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, base);
  return ec == std::errc() && end == word.data() + word.size() && out <= max;
}

}  // namespace

Manifest ParseManifest(std::string_view text, std::string_view file_name) {
  Manifest manifest;
  bool kind_known = false;
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // npos + 1 would wrap to 0 and keep the last line forever, so a line without a line end
    // empties the text here.
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fail = [&](const std::string& why) {
      throw GameError(std::string(file_name) + ": line " + std::to_string(line_number) + ": " +
                      why);
    };
    const auto words = Words(line);
    // Skipped lines are already counted, so error messages give the true line. A '#' starts a
    // comment only at the first word.
    if (words.empty() || words[0].front() == '#') continue;

    if (words[0] != "image" && words[0] != "wave")
      fail("unknown entry kind \"" + std::string(words[0]) + "\"");
    const ManifestKind kind = words[0] == "image" ? ManifestKind::kImage : ManifestKind::kWave;
    ManifestEntry entry;
    if (kind == ManifestKind::kImage) {
      uint32_t flag = 0;
      if (words.size() != 5) fail("expected: image NAME FILE TRANSPARENT RRGGBB");
      if (!ParseNumber(words[3], 10, 1, flag)) fail("TRANSPARENT must be 0 or 1");
      // The length test makes leading zeros compulsory: "FF" is refused, "0000FF" is pure blue.
      if (words[4].size() != 6 || !ParseNumber(words[4], 16, 0xFFFFFF, entry.colour))
        fail("the colour must be six hex digits RRGGBB");
      entry.transparent = flag == 1;
    } else {
      uint32_t copies = 0;
      if (words.size() != 4) fail("expected: wave NAME FILE COPIES");
      if (!ParseNumber(words[3], 10, 255, copies)) fail("COPIES must be a number 0..255");
      entry.copies = static_cast<uint8_t>(copies);
    }
    // manifest.kind starts as kImage, so without kind_known a list of waves would fail at its
    // first entry.
    if (kind_known && kind != manifest.kind) fail("images and waves cannot share an archive");
    manifest.kind = kind;
    kind_known = true;
    entry.name = words[1];
    entry.file = words[2];
    if (entry.name.size() > 255) fail("the name is longer than 255 bytes");
    // Unpack writes each entry to a file named after it, so the name must stay in its folder.
    if (!IsManifestFileName(entry.name))
      fail("the name \"" + entry.name + "\" cannot be a file name inside the folder");
    if (!IsManifestFileName(entry.file))
      fail("\"" + entry.file + "\" is not a bare file name inside the folder");
    manifest.entries.push_back(std::move(entry));
  }
  if (!kind_known) throw GameError(std::string(file_name) + ": no entries");
  return manifest;
}

std::string FormatManifest(const Manifest& manifest) {
  std::ostringstream out;
  if (manifest.kind == ManifestKind::kImage) {
    out << "# image NAME FILE TRANSPARENT RRGGBB, in archive order\n";
    for (const ManifestEntry& e : manifest.entries) {
      char colour[8];
      // Six digits and the terminator need seven bytes; the mask keeps a set top byte from
      // widening the number.
      std::snprintf(colour, sizeof colour, "%06X", e.colour & 0xFFFFFFu);
      out << "image " << e.name << ' ' << e.file << ' ' << (e.transparent ? 1 : 0) << ' ' << colour
          << '\n';
    }
  } else {
    out << "# wave NAME FILE COPIES, in archive order\n";
    // Without the conversion to int, a count of 65 would be printed as the letter A.
    for (const ManifestEntry& e : manifest.entries)
      out << "wave " << e.name << ' ' << e.file << ' ' << int{e.copies} << '\n';
  }
  return out.str();
}

}  // namespace qlm
