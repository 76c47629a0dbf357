/*
 * Arranges the recipes in rows, draws them onto one sheet and saves it as a PNG. WriteContactSheet
 * works in two passes, because the sheet's height is known only after the last recipe has been
 * placed. The second pass renders each recipe and sends it through SeeThrough, so the checkerboard
 * shows wherever the picture is black.
 */
#include "tools/art/sheet.h"

#include <algorithm>
#include <vector>

#include "tools/art/render.h"

namespace qlm::art {
namespace {

constexpr int kSheetWidth = 2024;
constexpr int kMargin = 12;
constexpr int kLabelHeight = 18;

struct Placed {
  const ImageRecipe* recipe;
  int x;
  int y;
};

// The picture with its black (transparent in the game) pixels see-through.
SurfacePtr SeeThrough(cairo_surface_t* flat) {
  const int w = cairo_image_surface_get_width(flat);
  const int h = cairo_image_surface_get_height(flat);
  SurfacePtr out = NewPicture(w, h);
  cairo_surface_flush(out.get());
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(flat) +
                                                        y * cairo_image_surface_get_stride(flat));
    auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(out.get()) +
                                            y * cairo_image_surface_get_stride(out.get()));
    for (int x = 0; x < w; ++x) {
      // The top byte of an RGB24 pixel carries no meaning, so it is masked off before the test for
      // black. Alpha becomes either 0 or 255, so the colours need no premultiplying.
      const uint32_t rgb = src[x] & 0xFFFFFF;
      dst[x] = rgb == 0 ? 0 : 0xFF000000u | rgb;
    }
  }
  cairo_surface_mark_dirty(out.get());
  return out;
}

}  // namespace

bool WriteContactSheet(const std::string& file) {
  std::vector<Placed> placed;
  int x = kMargin, y = kMargin, row_height = 0;
  for (const ImageRecipe& recipe : AllImages()) {
    // The second condition keeps a picture wider than the sheet from wrapping when it already
    // starts a row.
    if (x + recipe.width > kSheetWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += row_height + kMargin;
      row_height = 0;
    }
    placed.push_back({&recipe, x, y + kLabelHeight});
    // Narrow pictures still reserve 90 pixels for their label: one 16 wide advances x by 102.
    x += std::max(recipe.width, 90) + kMargin;
    row_height = std::max(row_height, recipe.height + kLabelHeight);
  }
  const int height = y + row_height + kMargin;

  SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height));
  ContextPtr cr(cairo_create(sheet.get()));
  for (int cy = 0; cy < height; cy += 8) {
    for (int cx = 0; cx < kSheetWidth; cx += 8) {
      SetColour(cr.get(), ((cx + cy) / 8) % 2 ? Hex(0x5A5A5A) : Hex(0x6A6A6A));
      cairo_rectangle(cr.get(), cx, cy, 8, 8);
      cairo_fill(cr.get());
    }
  }
  for (const Placed& p : placed) {
    Text(cr.get(), p.x, p.y - 5, 13, p.recipe->name, Hex(0xFFFFFF));
    const SurfacePtr picture = SeeThrough(Render(*p.recipe).get());
    cairo_set_source_surface(cr.get(), picture.get(), p.x, p.y);
    cairo_paint(cr.get());
  }
  cr.reset();
  return cairo_surface_write_to_png(sheet.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace qlm::art
