#include "display/display.h"

#include "display/draw.h"

namespace qlm {
namespace {

// What each slot holds: its size and the archive images drawn into it, by name, or by
// position where the name is empty.
struct SlotImage {
  const char* name;
  int position;
  int x, y;
};
struct SlotContent {
  int width, height;
  std::array<SlotImage, 2> images;
  int image_count;
};

constexpr std::array<SlotContent, 26> kSlots = {{
    {0, 0, {}, 0},
    {640, 480, {}, 0},                              // 1: blank until the intro ends
    {64, 384, {{{"", 0, 0, 0}}}, 1},                // 2: the ship sprites, archive position 0
    {160, 960, {{{"shipgr", 0, 0, 0}}}, 1},
    {48, 32, {{{"", 1, 0, 0}}}, 1},                 // 4: the stars, archive position 1
    {512, 384, {{{"shield", 0, 0, 0}}}, 1},
    {320, 64, {{{"godmode", 0, 0, 0}, {"funken", 0, 0, 32}}}, 2},
    {288, 64, {{{"firstaid", 0, 0, 0}}}, 1},
    {480, 120, {{{"beamer", 0, 0, 0}}}, 1},
    {192, 32, {{{"Schwaden", 0, 0, 0}}}, 1},
    {480, 32, {{{"Rocket", 0, 0, 0}}}, 1},
    {320, 320, {{{"alien", 0, 0, 0}}}, 1},
    {256, 64, {{{"blitz", 0, 0, 0}}}, 1},
    {32, 32, {{{"cursor", 0, 0, 0}}}, 1},
    {384, 128, {{{"icons", 0, 0, 0}}}, 1},
    {250, 528, {{{"buttons", 0, 0, 0}}}, 1},
    {1408, 128, {{{"explosion", 0, 0, 0}}}, 1},
    {216, 216, {{{"radar", 0, 0, 0}}}, 1},
    {128, 64, {{{"speedo", 0, 0, 0}}}, 1},
    {2000, 100, {{{"asteroid", 0, 0, 0}}}, 1},
    {64, 16, {{{"rakete", 0, 0, 0}}}, 1},
    {168, 24, {{{"sterndi", 0, 0, 0}}}, 1},
    {160, 64, {{{"Leuchte", 0, 0, 0}}}, 1},
    {352, 32, {{{"funky", 0, 0, 0}}}, 1},
    {220, 64, {{{"digi", 0, 0, 0}}}, 1},
    {484, 80, {{{"table", 0, 0, 0}}}, 1},
}};

}  // namespace

Display::Display(Platform& platform) : platform_(platform) {}

Surface& Display::Slot(int n) {
  Surface* slots[] = {&BackBuffer,       &MenuSurface,     &ShipSpriteSurface, &ShipgrSurface,
                      &StarSurface,      &ShieldSurface,   &GodmodeSurface,    &FirstaidSurface,
                      &BeamerSurface,    &SchwadenSurface, &RocketSurface,     &AlienSurface,
                      &BlitzSurface,     &CursorSurface,   &IconsSurface,      &ButtonsSurface,
                      &ExplosionSurface, &RadarSurface,    &SpeedoSurface,     &AsteroidSurface,
                      &RaketeSurface,    &SterndiSurface,  &LeuchteSurface,    &FunkySurface,
                      &DigiSurface,      &TableSurface};
  return *slots[n];
}

void Display::DXDraw1Initialize() {
  BackBuffer.Resize(kScreenWidth, kScreenHeight);
  initialised_ = true;
}

void Display::DXDraw1RestoreSurface(const ImageArchive& images) {
  for (int n = 1; n <= 25; ++n) {
    const SlotContent& content = kSlots[n];
    Surface& surface = Slot(n);
    surface.Resize(content.width, content.height);  // black
    surface.transparent_colour = 0;
    for (int i = 0; i < content.image_count; ++i) {
      const SlotImage& image = content.images[i];
      LoadImageInto(surface, image.x, image.y,
                    *image.name ? images.Find(image.name) : images.At(image.position));
    }
  }
}

void Display::MakeMenuAtlas(const ImageArchive& images) {
  MenuSurface.Resize(480, 880);
  LoadImageInto(MenuSurface, 0, 0, images.Find("menbutt"));
  LoadImageInto(MenuSurface, 0, 300, images.Find("menbutt2"));
  LoadImageInto(MenuSurface, 0, 600, images.Find("skala"));
  LoadImageInto(MenuSurface, 0, 700, images.Find("title"));
}

void Display::DXDraw1Finalize() {
  for (int n = 1; n <= 25; ++n) Slot(n).Resize(0, 0);
  initialised_ = false;
}

bool Display::CanDraw() const { return initialised_ && platform_.CanDraw(); }

void Display::Present() { platform_.Present(BackBuffer.data(), BackBuffer.stride()); }

}  // namespace qlm
