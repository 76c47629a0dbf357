#include "base/bare_name.h"

namespace qlm {

bool IsBareName(std::string_view name) {
  // The backslash is a separator where the game's files came from; ".." anywhere is refused
  // rather than reasoned about.
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace qlm
