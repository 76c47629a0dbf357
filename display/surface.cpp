#include "display/surface.h"

#include <cairo.h>

#include "display/canvas.h"

namespace qlm {

Surface::Surface() = default;
Surface::Surface(int width, int height) { Resize(width, height); }
Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

void Surface::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rows as cairo lays out RGB16_565, so the canvas can draw into the same pixels.
  stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_RGB16_565, std::max(width_, 1)) / 2;
  pixels_.assign(static_cast<std::size_t>(stride_) * height_, 0);
  if (canvas_) canvas_->Rebind();
}

Canvas& Surface::canvas() {
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
  return *canvas_;
}

}  // namespace qlm
