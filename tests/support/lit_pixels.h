// Counting what a frame drew: the non-black pixels of a surface inside a rectangle, cut to
// the surface.
#pragma once

#include <algorithm>

#include "base/types.h"
#include "display/surface.h"

namespace qlm::testing {

inline int LitPixels(const Surface& s, const TRect& r) {
  int lit = 0;
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, s.height()); ++y)
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, s.width()); ++x) lit += s.at(x, y) != 0;
  return lit;
}

}  // namespace qlm::testing
