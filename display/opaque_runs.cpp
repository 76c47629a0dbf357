#include "display/opaque_runs.h"

#include <algorithm>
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
  DropCells();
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
  // Room for the cells, set aside now so that no frame allocates for one: a cell holds at
  // most one piece of each run, so the room always takes a new cell once emptied.
  cell_runs_.reserve(2 * runs_.size());
  key_ = key;
  version_ = surface.version();
}

void OpaqueRuns::DropCells() const {
  cells_.fill({});
  kept_cells_ = 0;
  cell_runs_.clear();
}

std::span<const OpaqueRuns::Run> OpaqueRuns::Cell(const TRect& rect) const {
  // Products by odd constants, added: the high bits give the slot.
  const uint64_t h = static_cast<uint32_t>(rect.Left) * 0x9E3779B97F4A7C15ull +
                     static_cast<uint32_t>(rect.Top) * 0xC2B2AE3D27D4EB4Full +
                     static_cast<uint32_t>(rect.Right) * 0x165667B19E3779F9ull +
                     static_cast<uint32_t>(rect.Bottom) * 0xD6E8FEB86659FD93ull;
  std::size_t slot = static_cast<std::size_t>(h >> 57);
  static_assert(kCellSlots == 128, "the slot takes the top seven bits");
  for (; cells_[slot].rect.Right != 0; slot = (slot + 1) % kCellSlots)
    if (cells_[slot].rect == rect)
      return std::span(cell_runs_.data() + cells_[slot].first, cells_[slot].count);

  std::size_t count = 0;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (const Run run : From(y, rect.Left)) {
      if (run.from >= rect.Right) break;
      ++count;
    }
  if (2 * (kept_cells_ + 1) > kCellSlots || cell_runs_.size() + count > cell_runs_.capacity()) {
    DropCells();
    slot = static_cast<std::size_t>(h >> 57);
  }

  KeptCell& cell = cells_[slot];
  cell = {rect, static_cast<uint32_t>(cell_runs_.size()), static_cast<uint32_t>(count)};
  ++kept_cells_;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (const Run run : From(y, rect.Left)) {
      if (run.from >= rect.Right) break;
      const int from = std::max<int>(run.from, rect.Left);
      const int to = std::min<int>(run.to, rect.Right);
      cell_runs_.push_back({static_cast<uint16_t>(from - rect.Left),
                            static_cast<uint16_t>(to - rect.Left),
                            static_cast<uint16_t>(y - rect.Top),
                            run.first + static_cast<uint32_t>(from - run.from)});
    }
  return std::span(cell_runs_.data() + cell.first, count);
}

bool OpaqueRuns::Describe(const Surface& surface, uint16_t key) const {
  return version_ == surface.version() && key_ == key;
}

}  // namespace qlm
