#include "display/surface.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "display/canvas.h"
#include "display/stretch_cache.h"
#include "display/turn_cache.h"

namespace qlm {

Surface::Surface() = default;

Surface::Surface(int width, int height) { Resize(width, height); }

Surface::~Surface() = default;

Surface::Surface(Surface&& other) noexcept { *this = std::move(other); }

// The pixels keep their address when moved, so a canvas bound to them stays valid; it only
// has to learn which surface it now belongs to.
Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  // The old canvas goes first, while the pixels it was bound to still exist.
  canvas_ = std::move(other.canvas_);
  if (canvas_) canvas_->surface_ = this;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  stride_ = std::exchange(other.stride_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  transparent_colour = other.transparent_colour;
  stretched_ = std::move(other.stretched_);
  turned_ = std::move(other.turned_);
  opaque_runs_ = std::move(other.opaque_runs_);
  version_ = other.version_;
  ++other.version_;
  return *this;
}

void Surface::Resize(int width, int height) {
  // A negative size would make the row arithmetic meaningless.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rows as cairo lays out RGB16_565, so the canvas can draw into the same pixels.
  stride_ = width_ == 0 ? 0 : cairo_format_stride_for_width(CAIRO_FORMAT_RGB16_565, width_) / 2;
  pixels_.assign(static_cast<std::size_t>(stride_) * height_, 0);
  ++version_;
  if (canvas_) canvas_->Rebind();
}

StretchCache& Surface::stretched() const {
  if (!stretched_) stretched_ = std::make_unique<StretchCache>();
  return *stretched_;
}

TurnCache& Surface::turned() const {
  if (!turned_) turned_ = std::make_unique<TurnCache>();
  return *turned_;
}

Canvas& Surface::canvas() {
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
  return *canvas_;
}

}  // namespace qlm
