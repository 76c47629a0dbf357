#include "display/opaque_runs.h"

#include <cstring>

#include "display/surface.h"

namespace qlm {
namespace {

// True when one of the four 16-bit lanes is zero.
bool AnyLaneZero(uint64_t four) {
  return ((four - 0x0001000100010001ull) & ~four & 0x8000800080008000ull) != 0;
}

// The first column from x on (before w) whose pixel is opaque, that is not the key, or with
// `opaque` false the first that is the key; w when there is none. Four pixels at a time
// where the row allows.
int NextWhere(const uint16_t* row, int x, int w, uint16_t key, bool opaque) {
  const uint64_t keys = 0x0001000100010001ull * key;
  for (; x + 4 <= w; x += 4) {
    uint64_t four;
    std::memcpy(&four, row + x, sizeof four);
    if (opaque ? four != keys : AnyLaneZero(four ^ keys)) break;
  }
  while (x < w && (row[x] != key) != opaque) ++x;
  return x;
}

}  // namespace

void OpaqueRuns::Make(const Surface& surface, uint16_t key) {
  version_ = kNever;
  runs_.clear();
  pixels_.clear();
  first_.clear();
  const int w = surface.width();
  // A surface larger than a run can say gets none.
  if (w > UINT16_MAX || surface.height() > UINT16_MAX) return;
  blocks_ = (w + kBlock - 1) / kBlock;
  for (int y = 0; y < surface.height(); ++y) {
    const uint16_t* row = surface.row(y);
    const std::size_t row_first = runs_.size();
    for (int x = NextWhere(row, 0, w, key, true); x < w;) {
      const int end = NextWhere(row, x, w, key, false);
      runs_.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end),
                       static_cast<uint16_t>(y), static_cast<uint32_t>(pixels_.size())});
      pixels_.insert(pixels_.end(), row + x, row + end);
      x = NextWhere(row, end, w, key, true);
    }
    std::size_t run = row_first;
    for (int block = 0; block < blocks_; ++block) {
      while (run < runs_.size() && runs_[run].to <= block * kBlock) ++run;
      first_.push_back(static_cast<uint32_t>(run));
    }
    first_.push_back(static_cast<uint32_t>(runs_.size()));
  }
  first_.push_back(static_cast<uint32_t>(runs_.size()));
  key_ = key;
  version_ = surface.version();
}

bool OpaqueRuns::Describe(const Surface& surface, uint16_t key) const {
  return version_ == surface.version() && key_ == key;
}

}  // namespace qlm
