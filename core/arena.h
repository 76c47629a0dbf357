// The arena: a square of 10000 units a side whose edges wrap, the screen's window onto it
// with the ship at the centre, and the radar's map of it.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "core/world.h"
#include "platform/platform.h"

namespace qlm {

inline constexpr int32_t kArenaSize = 10000;
// Whatever passes an edge comes back this far inside the opposite one.
inline constexpr int32_t kWrapInset = 200;

template <class Coordinate>
constexpr Coordinate WrapAtArenaEdge(Coordinate v) {
  if (v < 0) return static_cast<Coordinate>(kArenaSize - kWrapInset);
  if (v > kArenaSize) return static_cast<Coordinate>(kWrapInset);
  return v;
}

// A place for a newcomer, 500 to 9499, well away from the edges.
int32_t RandomArenaCoordinate(World& world);

inline constexpr TPoint kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

// Where arena point p lies on screen while the ship is at `ship`, less `half` on both axes:
// a sprite's half size puts its centre on the point.
constexpr TPoint ScreenPoint(TPoint ship, TPoint p, int32_t half = 0) {
  return {p.x - ship.x + (kScreenCentre.x - half), p.y - ship.y + (kScreenCentre.y - half)};
}

// Whether an object with its top-left corner at arena point p and `size` units across can
// show on screen: less than `size` left of or above the screen, and not past its far edges.
constexpr bool OnScreen(TPoint ship, TPoint p, int32_t size) {
  return ship.x - (kScreenCentre.x + size) < p.x && p.x < ship.x + kScreenCentre.x &&
         ship.y - (kScreenCentre.y + size) < p.y && p.y < ship.y + kScreenCentre.y;
}

// The radar maps the arena onto 200 x 200 pixels with its corner at (429, 269).
inline constexpr int32_t kRadarScale = 50;
inline constexpr TPoint kRadarCorner{429, 269};

constexpr TPoint RadarDot(TPoint p) {
  return {p.x / kRadarScale + kRadarCorner.x, p.y / kRadarScale + kRadarCorner.y};
}

}  // namespace qlm
