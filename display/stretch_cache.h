// Small stretched copies of a surface's pictures, kept: the explosion's debris is drawn as
// hundreds of stretched sprites a frame, from a few cells at a few sizes. The first request
// for a cell at a size stretches it once into a copy of its own; later requests copy that,
// keyed, eight pixels at a time. A copy is made anew when its surface's pixels have been
// handed out for writing since, so it can never show an old picture.
#pragma once

#include <cstdint>
#include <vector>

#include "base/types.h"
#include "display/surface.h"

namespace qlm {

class StretchCache {
 public:
  // The largest copy kept, in pixels; larger stretches are drawn straight.
  static constexpr int kLargestCopy = 64 * 64;
  static constexpr std::size_t kMostCopies = 128;

  // `src_rect` of `src` (the surface this cache belongs to) stretched to w x h, made on the
  // first request; null when it is too large to keep.
  const Surface* Find(const Surface& src, const TRect& src_rect, int w, int h);

 private:
  struct Kept {
    TRect rect;
    int width = 0;
    int height = 0;
    uint64_t version = 0;
    uint64_t last_use = 0;
    Surface pixels;
  };
  std::vector<Kept> copies_;  // the least recently used one makes room
  uint64_t uses_ = 0;
};

}  // namespace qlm
