// Replacing a whole file safely: the bytes go to a temporary file beside it, are flushed to
// the disk and renamed over the old one, so a crash or a full disk never leaves a damaged or
// half-written file, and a link in the file's place is replaced, never written through.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qlm {

// False, with `error` naming the path and the reason, when the file could not be replaced;
// the old file is then left as it was. The new file keeps the old one's mode, or is 0644.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Removes the temporary files of `name` that replacements killed half way left in `dir`
// (the name, a dot and six letters or digits), and nothing else.
void RemoveLeftoverTemporaries(const std::string& dir, std::string_view name);

}  // namespace qlm
