#include "display/image_archive.h"

#include <cairo.h>

#include <cstring>

#include "core/archive_file.h"
#include "core/error.h"
#include "display/draw.h"

namespace qlm {
namespace {

// Big enough for every sheet of the game; anything larger is a damaged file, refused before
// the decoder allocates for it.
constexpr uint32_t kLargestSide = 4096;

struct PngSource {
  std::span<const uint8_t> bytes;
  std::size_t pos = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* source = static_cast<PngSource*>(closure);
  if (length > source->bytes.size() - source->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, source->bytes.data() + source->pos, length);
  source->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

// The PNG's size from its header chunk; false when the bytes do not start like a PNG.
bool PngSize(std::span<const uint8_t> png, uint32_t& width, uint32_t& height) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0 ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0)
    return false;
  auto be32 = [&](std::size_t at) {
    return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 |
           uint32_t{png[at + 3]};
  };
  width = be32(16);
  height = be32(20);
  return true;
}

Surface DecodePng(std::span<const uint8_t> png, const std::string& where) {
  uint32_t width = 0, height = 0;
  if (!PngSize(png, width, height)) throw GameError(where + ": not a PNG picture");
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    throw GameError(where + ": picture size " + std::to_string(width) + " x " +
                    std::to_string(height) + " is out of range");
  PngSource source{png};
  cairo_surface_t* loaded = cairo_image_surface_create_from_png_stream(ReadPng, &source);
  if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    const std::string why = cairo_status_to_string(cairo_surface_status(loaded));
    cairo_surface_destroy(loaded);
    throw GameError(where + ": the PNG cannot be read (" + why + ")");
  }
  const int w = cairo_image_surface_get_width(loaded), h = cairo_image_surface_get_height(loaded);
  // Flatten whatever the PNG holds over black, then take the 8-bit channels.
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(flat);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(loaded);
  cairo_surface_flush(flat);

  Surface picture(w, h);
  const unsigned char* data = cairo_image_surface_get_data(flat);
  const int stride = cairo_image_surface_get_stride(flat);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    uint16_t* out = picture.row(y);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      out[x] = ToRgb565({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                         static_cast<uint8_t>(p)});
    }
  }
  cairo_surface_destroy(flat);
  return picture;
}

uint16_t KeyOf(uint32_t rgb) {
  return ToRgb565({static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                   static_cast<uint8_t>(rgb)});
}

}  // namespace

void ImageArchive::Load(std::span<const uint8_t> bytes, std::string_view file_name) {
  file_name_ = file_name;
  std::vector<ArchiveImage> images;
  for (ArchiveEntry& entry : ReadArchive(bytes, kImageArchiveLayout, file_name)) {
    ArchiveImage image;
    image.name = std::move(entry.name);
    image.picture = DecodePng(entry.payload, file_name_ + ": image " + image.name);
    image.MakeTransparent(ReadU32(&entry.attributes[1]) & 0xFFFFFF);
    image.transparent = entry.attributes[0] != 0;
    images.push_back(std::move(image));
  }
  images_ = std::move(images);
}

ArchiveImage& ImageArchive::Find(std::string_view name) {
  for (ArchiveImage& image : images_)
    if (image.name == name) return image;
  throw GameError(file_name_ + ": no image named " + std::string(name));
}

const ArchiveImage& ImageArchive::Find(std::string_view name) const {
  return const_cast<ImageArchive*>(this)->Find(name);
}

const ArchiveImage& ImageArchive::At(std::size_t position) const {
  if (position >= images_.size())
    throw GameError(file_name_ + ": no image at position " + std::to_string(position));
  return images_[position];
}

void ArchiveImage::MakeTransparent(uint32_t colour) {
  transparent = true;
  transparent_colour = colour;
  picture.transparent_colour = KeyOf(colour);
}

void LoadImageInto(Surface& dst, int x, int y, const ArchiveImage& image) {
  const TRect whole{0, 0, image.picture.width(), image.picture.height()};
  DrawImage(dst, x, y, image.transparent, image.picture, whole);
}

}  // namespace qlm
