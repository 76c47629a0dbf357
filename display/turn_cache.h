// Small pictures turned to each of the 256 angles, kept: the laser shots' heads are some 50
// identical 16 x 16 sprites a frame at a few angles, and the ship turns in nearly every frame
// of a flight; turning each anew costs more than copying a kept turn. The first request for
// a picture turns it to all 256 angles at once (about a millisecond for a shot's head, some
// 15 for the ship, once a flight), so no later frame allocates for a new angle. A pixel that
// DrawRotated places with the pivot on (x, y) depends only on its offset from (x, y), unless
// a pixel centre maps exactly onto a source pixel's edge, where the rounding of the
// fixed-point sums decides; an angle where any comes that close is not kept but turned anew
// every time, so a kept turn draws exactly what DrawRotated draws.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/types.h"
#include "display/opaque_runs.h"
#include "display/surface.h"

namespace qlm {

class TurnCache {
 public:
  // Pictures up to this size on a side are kept, for destinations up to this wide and
  // pivots placed up to this far out, within which the sums' rounding stays below kMargin.
  static constexpr int kLargestSide = 64;
  static constexpr int kWidestDestination = 4096;
  static constexpr int kFarthestPivot = 1 << 16;
  static constexpr double kMargin = 1e-6;
  static constexpr std::size_t kMostPictures = 16;
  // Beyond this the turns least recently drawn are let go, to be made again should they
  // come back: a ship's take about a megabyte, and a flight flies one ship.
  static constexpr std::size_t kMostBytes = std::size_t{2} << 20;

  // Draws as DrawRotated draws a keyed turn, from the kept turn (made on first use), and
  // returns true; false when this turn is not kept, for DrawRotated to draw.
  bool Draw(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
            const Surface& src, double pivot_x, double pivot_y, int angle);

 private:
  struct Picture {
    TRect rect;
    int width = 0;
    int height = 0;
    double pivot_x = 0;
    double pivot_y = 0;
    uint64_t version = UINT64_MAX;  // of the source when turned, and its transparent colour
    uint64_t last_use = 0;
    uint16_t key = 0;
    int reach = 0;  // every pixel it covers lies within this of the pivot's pixel
    std::array<bool, 256> kept{};
    // Angle a in the square of side 2 reach from row 2 reach a down, its pivot on the
    // square's centre.
    OpaqueRuns turns;
  };

  Picture* Find(const TRect& src_rect, int width, int height, double pivot_x, double pivot_y);
  void Make(Picture& picture, const Surface& src);
  // Before the picture is turned: lets go of the other turns, least recently drawn first,
  // until they and the picture's would take no more than kMostBytes. The memory of the
  // first let go of takes the picture's turns, so that flying one ship after another
  // allocates anew only for a larger one.
  void MakeRoomFor(Picture& picture);

  std::vector<std::unique_ptr<Picture>> pictures_;
  uint64_t uses_ = 0;
  Surface turning_;  // every angle's turn, one under the other, before they become runs
};

}  // namespace qlm
