// An off-screen picture in 16-bit RGB565, black (0) being its transparent colour. Rows are
// `stride` pixels apart, the stride cairo wants for CAIRO_FORMAT_RGB16_565, so the canvas
// draws straight into the same memory.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/types.h"
#include "display/opaque_runs.h"

namespace qlm {

class Canvas;
class StretchCache;
class TurnCache;

// 8-bit red, green and blue as the game gives its colours.
struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr uint16_t ToRgb565(Rgb c) {
  return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

class Surface {
 public:
  Surface();
  Surface(int width, int height);
  ~Surface();
  Surface(Surface&&) noexcept;
  Surface& operator=(Surface&&) noexcept;

  // Gives the surface a new size, filled black; its canvas keeps its settings.
  void Resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }  // in pixels
  // Every way to the pixels for writing counts as a change, so what is kept of them (the
  // opaque runs, the stretched copies, the turns) is made anew.
  uint16_t* row(int y) {
    ++version_;
    return pixels_.data() + static_cast<std::size_t>(y) * stride_;
  }
  const uint16_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * stride_;
  }
  uint16_t at(int x, int y) const { return row(y)[x]; }
  uint16_t* data() {
    ++version_;
    return pixels_.data();
  }
  const uint16_t* data() const { return pixels_.data(); }
  bool contains(const TRect& r) const {
    return r.Left >= 0 && r.Top >= 0 && r.Right <= width_ && r.Bottom <= height_ &&
           r.Left <= r.Right && r.Top <= r.Bottom;
  }

  uint16_t transparent_colour = 0;

  // The canvas bound to this surface, made on first use (SurfaceCanvas).
  Canvas& canvas();

  // Counts the times the pixels were handed out for writing.
  uint64_t version() const { return version_; }
  // Keeps the pixels that differ from `key` as runs, with room for the cells copied from
  // them, for keyed copies that write only them, until the pixels are handed out for
  // writing again.
  void KeepOpaqueRuns(uint16_t key) const {
    opaque_runs_.Make(*this, key, OpaqueRuns::Cells::kKept);
  }
  // The kept runs while they still describe the pixels for `key`; null otherwise.
  const OpaqueRuns* opaque_runs(uint16_t key) const {
    return opaque_runs_.Describe(*this, key) ? &opaque_runs_ : nullptr;
  }
  // The small stretched copies of this surface's pictures that DrawStretched keeps.
  StretchCache& stretched() const;
  // The small turned copies that DrawRotated keeps.
  TurnCache& turned() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<uint16_t> pixels_;
  std::unique_ptr<Canvas> canvas_;
  uint64_t version_ = 0;
  mutable std::unique_ptr<StretchCache> stretched_;  // kept copies, not the picture itself
  mutable std::unique_ptr<TurnCache> turned_;        // neither are these
  mutable OpaqueRuns opaque_runs_;                   // nor these
};

}  // namespace qlm
