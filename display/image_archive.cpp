#include "display/image_archive.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "base/archive_file.h"
#include "base/error.h"
#include "base/png_header.h"
#include "base/quoted.h"
#include "display/draw.h"
#include "display/picture_table.h"

namespace qlm {
namespace {

// Larger pictures than any the game has are taken for damage, before memory is spent on them.
constexpr uint32_t kMaxSide = 4096;
// Past eight, more threads win no more time: a few large pictures take most of it.
constexpr std::size_t kMaxDecoders = 8;

struct PngReader {
  std::span<const uint8_t> bytes;
  std::size_t at = 0;

  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto& self = *static_cast<PngReader*>(closure);
    if (length > self.bytes.size() - self.at) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, self.bytes.data() + self.at, length);
    self.at += length;
    return CAIRO_STATUS_SUCCESS;
  }
};

// Checks the signature and the size in the header, which comes first in every PNG; throws a
// bare reason.
void CheckPngHeader(std::span<const uint8_t> png) {
  const std::optional<PngSize> size = ReadPngSize(png);
  if (!size) throw GameError("not a PNG picture");
  if (size->width == 0 || size->height == 0 || size->width > kMaxSide || size->height > kMaxSide)
    throw GameError("picture size " + std::to_string(size->width) + " x " +
                    std::to_string(size->height) + " out of range");
}

// Decodes the PNG and converts it to RGB565; transparent parts come out as if laid over black.
Surface DecodePng(std::span<const uint8_t> png) {
  CheckPngHeader(png);
  PngReader reader{png};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader);
  struct Release {
    cairo_surface_t* s;
    ~Release() { cairo_surface_destroy(s); }
  } release{image};
  // Cairo reports most damage as "out of memory"; the pictures are far too small for that.
  if (cairo_surface_status(image) == CAIRO_STATUS_READ_ERROR)
    throw GameError("damaged PNG picture: it ends too soon");
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) throw GameError("damaged PNG picture");
  const cairo_format_t format = cairo_image_surface_get_format(image);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
    throw GameError("unsupported PNG pixel format");
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  if (!data || width <= 0 || height <= 0 || width > int(kMaxSide) || height > int(kMaxSide))
    throw GameError("damaged PNG picture");

  Surface picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Cairo keeps alpha premultiplied: its colour channels are the picture laid over black.
    const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    uint16_t* out = picture.row(y);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = in[x];
      out[x] = ToRgb565({uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
  }
  return picture;
}

std::string ImageNamed(std::string_view name) { return "image " + Quoted(name); }

bool Holds(const std::vector<ArchiveImage>& images, std::string_view name) {
  return std::any_of(images.begin(), images.end(),
                     [name](const ArchiveImage& image) { return image.name == name; });
}

// Every picture the game asks for by name, so that no frame can miss one. With them all
// there, the few it takes by position are there too.
void CheckHoldsEveryPicture(const std::vector<ArchiveImage>& images, std::string_view file_name) {
  static_assert(std::size(kPictures) - kPicturesByPosition >= kPicturesByPosition);
  for (std::size_t i = kPicturesByPosition; i < std::size(kPictures); ++i)
    if (!Holds(images, kPictures[i].name))
      throw GameError(std::string(file_name) + ": no " + ImageNamed(kPictures[i].name));
}

// Decoding the pictures is most of a start, and each stands alone: they are decoded side by
// side, and the first damaged one in the archive's order is the one reported.
void DecodeAll(const std::vector<ArchiveEntry>& entries, std::vector<ArchiveImage>& images,
               std::string_view file_name) {
  std::vector<std::exception_ptr> failures(entries.size());
  std::atomic<std::size_t> next = 0;
  auto decode = [&] {
    for (std::size_t i; (i = next++) < entries.size();) {
      try {
        images[i].picture = DecodePng(entries[i].payload);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  const std::size_t decoders =
      std::min<std::size_t>({std::thread::hardware_concurrency(), kMaxDecoders, entries.size()});
  std::vector<std::jthread> threads;
  try {
    while (threads.size() + 1 < decoders) threads.emplace_back(decode);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones there are do the work.
  }
  decode();
  threads.clear();  // joins them
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!failures[i]) continue;
    try {
      std::rethrow_exception(failures[i]);
    } catch (const GameError& error) {
      throw GameError(std::string(file_name) + ": " + ImageNamed(images[i].name) + ": " +
                      error.what());
    }
  }
}

}  // namespace

void ImageArchive::Load(std::span<const uint8_t> bytes, std::string_view file_name) {
  const std::vector<ArchiveEntry> entries = ReadArchive(bytes, kImageArchiveLayout, file_name);
  std::vector<ArchiveImage> images(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    images[i].name = entries[i].name;
    images[i].transparent = entries[i].attributes[0] != 0;
    images[i].transparent_colour = ReadU32(entries[i].attributes.data() + 1);
  }
  DecodeAll(entries, images, file_name);
  CheckHoldsEveryPicture(images, file_name);
  file_name_ = file_name;
  images_ = std::move(images);
}

std::size_t ImageArchive::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < images_.size(); ++i)
    if (images_[i].name == name) return i;
  throw std::logic_error(file_name_ + ": no " + ImageNamed(name));
}

ArchiveImage& ImageArchive::Find(std::string_view name) { return images_[IndexOf(name)]; }

const ArchiveImage& ImageArchive::Find(std::string_view name) const {
  return images_[IndexOf(name)];
}

const ArchiveImage& ImageArchive::At(std::size_t position) const {
  if (position >= images_.size())
    throw std::logic_error(file_name_ + ": no image at position " + std::to_string(position));
  return images_[position];
}

const ArchiveImage& ImageArchive::Picture(std::size_t table_position) const {
  if (table_position < kPicturesByPosition) return At(table_position);
  if (table_position >= std::size(kPictures))
    throw std::logic_error("no picture " + std::to_string(table_position) + " in the table");
  return Find(kPictures[table_position].name);
}

void LoadImageInto(Surface& dst, int x, int y, const ArchiveImage& image) {
  const Surface& picture = image.picture;
  DrawImageKeyedBy(dst, x, y, image.transparent, TransparentPixel(image), picture,
                   {0, 0, picture.width(), picture.height()});
}

}  // namespace qlm
