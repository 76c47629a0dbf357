#include "display/opaque_runs.h"

#include <algorithm>
#include <cstring>

#include "display/surface.h"

namespace qlm {

// Kept cells, found by open addressing; when half the slots are taken, or the cells' runs
// would outgrow the room set aside for them, they are all dropped and kept anew.
struct OpaqueRuns::KeptCells {
  static constexpr std::size_t kSlots = 128;
  struct Kept {
    TRect rect;          // empty: a free slot
    uint32_t first = 0;  // in runs
    uint32_t count = 0;
  };
  std::array<Kept, kSlots> slots{};
  std::size_t kept = 0;
  std::vector<Run> runs;

  // Products by odd constants, added: the top seven bits give the slot.
  static std::size_t SlotOf(const TRect& rect) {
    static_assert(kSlots == 128);
    const uint64_t h = static_cast<uint32_t>(rect.Left) * 0x9E3779B97F4A7C15ull +
                       static_cast<uint32_t>(rect.Top) * 0xC2B2AE3D27D4EB4Full +
                       static_cast<uint32_t>(rect.Right) * 0x165667B19E3779F9ull +
                       static_cast<uint32_t>(rect.Bottom) * 0xD6E8FEB86659FD93ull;
    return static_cast<std::size_t>(h >> 57);
  }

  void Drop() {
    slots.fill({});
    kept = 0;
    runs.clear();
  }
};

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

OpaqueRuns::OpaqueRuns() = default;
OpaqueRuns::~OpaqueRuns() = default;
OpaqueRuns::OpaqueRuns(OpaqueRuns&&) noexcept = default;
OpaqueRuns& OpaqueRuns::operator=(OpaqueRuns&&) noexcept = default;

void OpaqueRuns::Make(const Surface& surface, uint16_t key, Cells cells) {
  version_ = kNever;
  runs_.clear();
  pixels_.clear();
  first_.clear();
  cells_.reset();
  width_ = height_ = blocks_ = 0;
  const int w = surface.width();
  // A surface larger than a run can say gets none.
  if (w > UINT16_MAX || surface.height() > UINT16_MAX) return;
  width_ = w;
  height_ = surface.height();
  blocks_ = (w + kBlock - 1) / kBlock;
  // Counted first and set aside exactly: a kept ship's turns take a megabyte or two, and
  // growing to them would leave the memory they grew through in pieces.
  std::size_t runs = 0, pixels = 0;
  for (int y = 0; y < height_; ++y) {
    const uint16_t* row = surface.row(y);
    for (int x = NextWhere(row, 0, w, key, true); x < w;) {
      const int end = NextWhere(row, x, w, key, false);
      ++runs, pixels += static_cast<std::size_t>(end - x);
      x = NextWhere(row, end, w, key, true);
    }
  }
  runs_.reserve(runs);
  pixels_.reserve(pixels);
  first_.reserve(static_cast<std::size_t>(height_) * (blocks_ + 1) + 1);
  for (int y = 0; y < height_; ++y) {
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
  if (cells == Cells::kKept) {
    cells_ = std::make_unique<KeptCells>();
    // Set aside now, so that no frame allocates for a cell: a cell holds at most one piece
    // of each run, so the room always takes a new cell once emptied.
    cells_->runs.reserve(2 * runs_.size());
  }
  key_ = key;
  version_ = surface.version();
}

bool OpaqueRuns::Describe(const Surface& surface, uint16_t key) const {
  return version_ == surface.version() && key_ == key;
}

std::span<const OpaqueRuns::Run> OpaqueRuns::Cell(const TRect& rect) const {
  KeptCells& cells = *cells_;
  std::size_t slot = KeptCells::SlotOf(rect);
  for (; cells.slots[slot].rect.Right != 0; slot = (slot + 1) % KeptCells::kSlots)
    if (cells.slots[slot].rect == rect)
      return std::span(cells.runs.data() + cells.slots[slot].first, cells.slots[slot].count);
  return KeepCell(rect, slot);
}

// Apart from Cell, so that finding a kept cell, what a frame mostly does, saves no registers
// for keeping one.
std::span<const OpaqueRuns::Run> OpaqueRuns::KeepCell(const TRect& rect, std::size_t slot) const {
  KeptCells& cells = *cells_;
  std::size_t count = 0;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (const Run& run : From(y, rect.Left)) {
      if (run.from >= rect.Right) break;
      ++count;
    }
  if (2 * (cells.kept + 1) > KeptCells::kSlots ||
      cells.runs.size() + count > cells.runs.capacity()) {
    cells.Drop();
    slot = KeptCells::SlotOf(rect);
  }

  KeptCells::Kept& cell = cells.slots[slot];
  cell = {rect, static_cast<uint32_t>(cells.runs.size()), static_cast<uint32_t>(count)};
  ++cells.kept;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (const Run& run : From(y, rect.Left)) {
      if (run.from >= rect.Right) break;
      const int from = std::max<int>(run.from, rect.Left);
      const int to = std::min<int>(run.to, rect.Right);
      cells.runs.push_back({static_cast<uint16_t>(from - rect.Left),
                            static_cast<uint16_t>(to - rect.Left),
                            static_cast<uint16_t>(y - rect.Top),
                            run.first + static_cast<uint32_t>(from - run.from)});
    }
  return std::span(cells.runs.data() + cell.first, count);
}

}  // namespace qlm
