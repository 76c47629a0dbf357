// The cosine and sine of a turn by angle x 360/256 degrees, as DrawRotated and its kept turns
// take them: quarter turns are exact, so they draw the picture pixel for pixel.
#pragma once

#include <cmath>
#include <numbers>

namespace qlm {

struct Turn {
  double c, s;
};

inline Turn TurnOf(int angle) {
  switch (const int a = ((angle % 256) + 256) % 256) {
    case 0:
      return {1, 0};
    case 64:
      return {0, 1};
    case 128:
      return {-1, 0};
    case 192:
      return {0, -1};
    default: {
      const double t = a * (2 * std::numbers::pi / 256);
      return {std::cos(t), std::sin(t)};
    }
  }
}

}  // namespace qlm
