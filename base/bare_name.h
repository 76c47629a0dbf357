// A bare file name: one name inside a folder, never a way out of it.
#pragma once

#include <string_view>

namespace qlm {

// Not empty, not ".", without "..", and without a separator of either kind or a NUL byte.
bool IsBareName(std::string_view name);

}  // namespace qlm
