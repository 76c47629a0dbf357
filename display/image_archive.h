// The image archive "pic.dxg": pictures found by name or by position, each with its
// transparent flag and colour. The file format is described in docs/formats.md.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/surface.h"

namespace qlm {

struct ArchiveImage {
  std::string name;
  bool transparent = true;
  uint32_t transparent_colour = 0;  // 0x00RRGGBB
  Surface picture;                  // pattern 0, converted to RGB565
};

class ImageArchive {
 public:
  // Throws GameError naming the file (and the image) when anything is wrong, or when the
  // archive lacks a picture of kPictures.
  void Load(std::span<const uint8_t> bytes, std::string_view file_name);

  std::size_t size() const { return images_.size(); }
  // A loaded archive holds every picture the game asks for: a name or position it lacks is a
  // fault of the program, and throws std::logic_error naming the file and the image.
  ArchiveImage& Find(std::string_view name);
  const ArchiveImage& Find(std::string_view name) const;
  const ArchiveImage& At(std::size_t position) const;
  // Picture `table_position` of kPictures, by position or by name as the game takes it.
  const ArchiveImage& Picture(std::size_t table_position) const;

 private:
  std::size_t IndexOf(std::string_view name) const;

  std::string file_name_;
  std::vector<ArchiveImage> images_;
};

// The image's transparent colour as a pixel of its picture.
inline uint16_t TransparentPixel(const ArchiveImage& image) {
  const uint32_t c = image.transparent_colour;
  return ToRgb565({uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
}

// Draws pattern 0 of the image at (x, y) with DrawImage, keyed when it is marked transparent.
void LoadImageInto(Surface& dst, int x, int y, const ArchiveImage& image);

}  // namespace qlm
