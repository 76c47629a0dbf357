/*
 * Loads a file into a byte vector or replaces one with a byte span, throwing GameError when the
 * file cannot be opened or replaced.
 */
#include "tools/archive/files.h"

#include <fstream>
#include <iterator>

#include "base/error.h"
#include "base/replace_file.h"

namespace qlm {

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameError(path.string() + ": cannot be opened");
  // The extra parentheses stop this from being parsed as a function declaration; an empty file
  // gives an empty vector.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) throw GameError(path.string() + ": cannot be read");
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  // Replaced, not written through: a player's folder holds links to the installed data.
  std::string error;
  if (!ReplaceFile(path.string(), bytes, error)) throw GameError(error + ": cannot be written");
}

}  // namespace qlm
