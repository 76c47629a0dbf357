// Stretched copies of a surface's pictures, kept: the explosion's debris is drawn as hundreds
// of stretched sprites a frame, from a few cells at a few sizes, and the ship choice breathes
// its picture through a few sizes. The first request for a cell at a size stretches it once
// into a copy of its own, with its opaque runs; later requests find it at once by its key and
// copy the runs. A copy is made anew when its surface's pixels have been handed out for
// writing since, so it can never show an old picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/types.h"
#include "display/opaque_runs.h"
#include "display/surface.h"

namespace qlm {

class StretchCache {
 public:
  // The largest copy kept, in pixels (the ship choice's picture fits); larger stretches are
  // drawn straight.
  static constexpr int kLargestCopy = 200 * 200;
  // When this many are kept and another is asked for, all are dropped and kept anew.
  static constexpr std::size_t kMostCopies = 128;

  StretchCache();

  // `src_rect` of `src` (the surface this cache belongs to) stretched to w x h, made on the
  // first request and kept as runs keyed by the source's transparent colour; null when it is
  // too large to keep.
  const OpaqueRuns* Find(const Surface& src, const TRect& src_rect, int w, int h);

 private:
  struct Key {
    TRect rect;
    int width = 0;
    int height = 0;
    bool operator==(const Key&) const = default;
  };
  struct Kept {
    Key key;
    uint64_t version = 0;  // of the source when stretched, and its transparent colour
    uint16_t transparent = 0;
    OpaqueRuns runs;
  };
  // Open addressing, at most half full: a key's slot is found in a step or two.
  static constexpr std::size_t kSlots = 2 * kMostCopies;
  static constexpr int16_t kFree = -1;
  static_assert((kSlots & (kSlots - 1)) == 0, "a slot is found by masking");

  static std::size_t SlotOf(const Key& key);
  void Make(Kept& kept, const Surface& src);

  std::array<int16_t, kSlots> slots_;  // indices into copies_
  std::vector<Kept> copies_;           // the first `used_` are kept
  std::size_t used_ = 0;
  Surface stretched_;  // where a copy is stretched before it is kept as runs
};

}  // namespace qlm
