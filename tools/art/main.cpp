// quillomar-art: draws every picture of the image archive from code, the same bytes on every
// run, into OUTDIR with its manifest; or a contact sheet of all of them for review; or the
// game's desktop icon at a given size.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/art/icon.h"
#include "tools/art/kit.h"
#include "tools/art/render.h"
#include "tools/art/sheet.h"

namespace {

// Large enough for any desktop's icon, small enough to be drawn at once.
constexpr int kLargestIcon = 1024;

int Usage() {
  std::cerr << "usage: quillomar-art OUTDIR\n"
               "       quillomar-art --sheet FILE\n"
               "       quillomar-art --icon SIZE FILE\n";
  return 1;
}

int WriteAll(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::cerr << "quillomar-art: " << dir.string() << ": " << error.message() << '\n';
    return 1;
  }
  std::ofstream manifest(dir / "manifest.txt", std::ios::binary | std::ios::trunc);
  manifest << "# image NAME FILE TRANSPARENT RRGGBB, in archive order\n";
  for (const qlm::art::ImageRecipe& recipe : qlm::art::AllImages()) {
    const std::string file = std::string(recipe.name) + ".png";
    const qlm::art::SurfacePtr picture = qlm::art::Render(recipe);
    if (cairo_surface_write_to_png(picture.get(), (dir / file).c_str()) != CAIRO_STATUS_SUCCESS) {
      std::cerr << "quillomar-art: " << (dir / file).string() << ": cannot be written\n";
      return 1;
    }
    manifest << "image " << recipe.name << ' ' << file << " 1 000000\n";
  }
  manifest.close();
  if (!manifest) {
    std::cerr << "quillomar-art: " << (dir / "manifest.txt").string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}

int WriteIcon(std::string_view size_text, const char* file) {
  int size = 0;
  const auto [end, error] = std::from_chars(size_text.begin(), size_text.end(), size);
  if (error != std::errc() || end != size_text.end() || size < 1 || size > kLargestIcon) {
    std::cerr << "quillomar-art: icon size '" << size_text << "': not from 1 to " << kLargestIcon
              << '\n';
    return 1;
  }
  const qlm::art::SurfacePtr icon = qlm::art::DrawIcon(size);
  if (cairo_surface_write_to_png(icon.get(), file) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "quillomar-art: " << file << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Another font would change every text of the pictures with the machine they are drawn on.
  if (!qlm::art::HasBoldFace(qlm::art::kFontFamily)) {
    std::cerr << "quillomar-art: the font \"" << qlm::art::kFontFamily
              << "\" (bold) is not installed; on Debian it comes with fonts-liberation2\n";
    return 1;
  }
  const std::string_view option = argc > 1 ? argv[1] : "";
  if (argc == 2 && !option.starts_with("--")) return WriteAll(argv[1]);
  if (argc == 3 && option == "--sheet") {
    if (qlm::art::WriteContactSheet(argv[2])) return 0;
    std::cerr << "quillomar-art: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  if (argc == 4 && option == "--icon") return WriteIcon(argv[2], argv[3]);
  return Usage();
}
