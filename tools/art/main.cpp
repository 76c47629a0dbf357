// quillomar-art: draws every picture of the image archive from code, the same bytes on every
// run, into OUTDIR with its manifest; or a contact sheet of all of them for review.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/art/render.h"
#include "tools/art/sheet.h"

namespace {

int Usage() {
  std::cerr << "usage: quillomar-art OUTDIR\n"
               "       quillomar-art --sheet FILE\n";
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) != "--sheet") return WriteAll(argv[1]);
  if (argc == 3 && std::string_view(argv[1]) == "--sheet") {
    if (qlm::art::WriteContactSheet(argv[2])) return 0;
    std::cerr << "quillomar-art: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  return Usage();
}
