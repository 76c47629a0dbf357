// Replacing a whole file safely: the bytes go to a temporary file beside it, are flushed to
// the disk and renamed over the old one, so a crash or a full disk never leaves a damaged or
// half-written file, and a link in the file's place is replaced, never written through.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qlm {

// False, with `error` naming the path and the reason, when the file could not be replaced;
// the old file is then left as it was.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace qlm
