#include "display/display.h"

#include <stdexcept>
#include <string_view>

#include "display/draw.h"

namespace qlm {
namespace {

constexpr Surface Display::*kSlots[] = {
    &Display::MenuSurface,      &Display::ShipSpriteSurface, &Display::ShipgrSurface,
    &Display::StarSurface,      &Display::ShieldSurface,     &Display::GodmodeSurface,
    &Display::FirstaidSurface,  &Display::BeamerSurface,     &Display::SchwadenSurface,
    &Display::RocketSurface,    &Display::AlienSurface,      &Display::BlitzSurface,
    &Display::CursorSurface,    &Display::IconsSurface,      &Display::ButtonsSurface,
    &Display::ExplosionSurface, &Display::RadarSurface,      &Display::SpeedoSurface,
    &Display::AsteroidSurface,  &Display::RaketeSurface,     &Display::SterndiSurface,
    &Display::LeuchteSurface,   &Display::FunkySurface,      &Display::DigiSurface,
    &Display::TableSurface};

// An archive image and where it goes: by name, or by position when the name is empty.
struct Placement {
  std::string_view name;
  int position = -1;
  int x = 0;
  int y = 0;
};

struct SlotContent {
  int width;
  int height;
  Placement first;
  Placement second;  // only slot 6 has two
};

constexpr SlotContent kContents[] = {
    {640, 480, {}, {}},  // the intro's drawing canvas, blank
    {64, 384, {"", 0}, {}},
    {160, 960, {"shipgr"}, {}},
    {48, 32, {"", 1}, {}},
    {512, 384, {"shield"}, {}},
    {320, 64, {"godmode"}, {"funken", -1, 0, 32}},
    {288, 64, {"firstaid"}, {}},
    {480, 120, {"beamer"}, {}},
    {192, 32, {"Schwaden"}, {}},
    {480, 32, {"Rocket"}, {}},
    {320, 320, {"alien"}, {}},
    {256, 64, {"blitz"}, {}},
    {32, 32, {"cursor"}, {}},
    {384, 128, {"icons"}, {}},
    {250, 528, {"buttons"}, {}},
    {1408, 128, {"explosion"}, {}},
    {216, 216, {"radar"}, {}},
    {128, 64, {"speedo"}, {}},
    {2000, 100, {"asteroid"}, {}},
    {64, 16, {"rakete"}, {}},
    {168, 24, {"sterndi"}, {}},
    {160, 64, {"Leuchte"}, {}},
    {352, 32, {"funky"}, {}},
    {220, 64, {"digi"}, {}},
    {484, 80, {"table"}, {}},
};
static_assert(std::size(kContents) == std::size(kSlots));

void Place(Surface& surface, const ImageArchive& images, const Placement& p) {
  if (p.name.empty() && p.position < 0) return;
  const ArchiveImage& image =
      p.name.empty() ? images.At(static_cast<std::size_t>(p.position)) : images.Find(p.name);
  LoadImageInto(surface, p.x, p.y, image);
}

// A surface of the given size, all black, black being its transparent colour.
void Remake(Surface& surface, int width, int height) {
  surface.Resize(width, height);
  surface.transparent_colour = 0;
  FillSurface(surface, 0);
}

}  // namespace

Display::Display(Platform& platform) : platform_(platform) {}

Surface& Display::Slot(int n) {
  if (n < 1 || n > int(std::size(kSlots)))
    throw std::out_of_range("no surface slot " + std::to_string(n));
  return this->*kSlots[n - 1];
}

void Display::Initialize() {
  Remake(BackBuffer, kScreenWidth, kScreenHeight);
  for (int n = 1; n <= int(std::size(kSlots)); ++n) Slot(n) = Surface();
  initialised_ = true;
}

void Display::RestoreSurfaces(const ImageArchive& images) {
  for (int n = 1; n <= int(std::size(kSlots)); ++n) {
    const SlotContent& content = kContents[n - 1];
    Surface& surface = Slot(n);
    Remake(surface, content.width, content.height);
    Place(surface, images, content.first);
    Place(surface, images, content.second);
  }
}

void Display::MakeMenuAtlas(const ImageArchive& images) {
  Remake(MenuSurface, 480, 880);
  Place(MenuSurface, images, {"menbutt"});
  Place(MenuSurface, images, {"menbutt2", -1, 0, 300});
  Place(MenuSurface, images, {"skala", -1, 0, 600});
  Place(MenuSurface, images, {"title", -1, 0, 700});
}

void Display::Finalize() {
  for (int n = 1; n <= int(std::size(kSlots)); ++n) Slot(n) = Surface();
  BackBuffer = Surface();
  initialised_ = false;
}

bool Display::CanDraw() const { return initialised_ && platform_.CanDraw(); }

void Display::Present() {
  // Before initialisation or after finalisation there is no frame to hand over.
  if (BackBuffer.width() < kScreenWidth || BackBuffer.height() < kScreenHeight) return;
  platform_.Present(BackBuffer.data(), BackBuffer.stride());
}

}  // namespace qlm
