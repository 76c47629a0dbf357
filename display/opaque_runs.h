// The opaque pixels of a picture as runs of columns, row by row, each run's pixels kept one
// after another. A keyed copy from them writes just those pixels and reads nothing of what
// it covers, where a copy pixel by pixel reads the whole rectangle on both sides though most
// sprites are more than half transparent; and the pixels it reads lie close together, a
// third of the sheet or less. A surface keeps them when it is loaded, and they describe it
// until its pixels are handed out for writing again; the kept stretches and turns are kept
// as runs alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/types.h"

namespace qlm {

class Surface;

class OpaqueRuns {
 public:
  struct Run {
    uint16_t from;  // columns, `to` excluded
    uint16_t to;
    uint16_t row;
    uint32_t first;  // its first pixel in pixels()
  };
  // Whether room is set aside for the cells of a sheet (see Cell).
  enum class Cells { kNone, kKept };

  OpaqueRuns();
  ~OpaqueRuns();
  OpaqueRuns(OpaqueRuns&&) noexcept;
  OpaqueRuns& operator=(OpaqueRuns&&) noexcept;

  // The runs of every row of the surface's pixels that differ from the key. A surface larger
  // than a run can say gets none.
  void Make(const Surface& surface, uint16_t key, Cells cells);
  // True when made from the surface as its pixels are now, for this key.
  bool Describe(const Surface& surface, uint16_t key) const;

  int width() const { return width_; }
  int height() const { return height_; }
  // The memory the runs take.
  std::size_t bytes() const {
    return runs_.capacity() * sizeof(Run) + pixels_.capacity() * sizeof(uint16_t) +
           first_.capacity() * sizeof(uint32_t);
  }
  // The opaque pixels, run after run.
  const uint16_t* pixels() const { return pixels_.data(); }

  // Every run of the rows [top, bottom), row after row.
  std::span<const Run> Rows(int top, int bottom) const {
    return {runs_.data() + RowIndex(top)[0], runs_.data() + RowIndex(bottom)[0]};
  }

  // Row y's runs from the first one that reaches column x or past it to the row's end, left
  // to right; the first may start before x.
  std::span<const Run> From(int y, int x) const {
    const uint32_t* row = RowIndex(y);
    const Run* run = runs_.data() + row[x / kBlock];
    const Run* end = runs_.data() + row[blocks_];
    while (run != end && run->to <= x) ++run;
    return {run, end};
  }

  // True when room is set aside for cells.
  bool KeepsCells() const { return cells_ != nullptr; }
  // The runs inside the rectangle (which lies inside the picture), cut to it, their columns
  // and rows counted from its top-left corner, row after row. Kept for the rectangles copied
  // again and again, a sheet's cells, so that such a copy walks its runs straight through.
  // Only when KeepsCells().
  std::span<const Run> Cell(const TRect& rect) const;

 private:
  static constexpr uint64_t kNever = UINT64_MAX;  // no surface's pixels reach this version
  // Columns are taken in blocks, and each block of a row knows its first run, so a copy
  // finds where to start in a row of a wide sheet at once.
  static constexpr int kBlock = 16;

  struct KeptCells;

  // Keeps the cell, not kept yet, in the free slot its search ended at.
  [[gnu::noinline]] std::span<const Run> KeepCell(const TRect& rect, std::size_t slot) const;

  const uint32_t* RowIndex(int y) const {
    return &first_[static_cast<std::size_t>(y) * (blocks_ + 1)];
  }

  uint64_t version_ = kNever;
  uint16_t key_ = 0;
  int width_ = 0;
  int height_ = 0;
  int blocks_ = 0;
  std::vector<Run> runs_;
  std::vector<uint16_t> pixels_;
  // Per row, blocks_ + 1 entries: for each block the first run that reaches it or past it,
  // then the end of the row's runs; and one more, the end of them all.
  std::vector<uint32_t> first_;
  std::unique_ptr<KeptCells> cells_;
};

}  // namespace qlm
