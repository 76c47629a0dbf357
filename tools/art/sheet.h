// The contact sheet: every picture on a grey checkerboard with its name, for review.
#pragma once

#include <string>

namespace qlm::art {

// Returns false when the file cannot be written.
bool WriteContactSheet(const std::string& file);

}  // namespace qlm::art
