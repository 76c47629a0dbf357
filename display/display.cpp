/*
 * Sets up the back buffer and the off-screen surfaces, fills the latter with archive pictures and
 * hands frames to the platform. Initialize sizes the back buffer but leaves the slots empty;
 * RestoreSurfaces then gives each slot its size and pictures, and MakeMenuAtlas can later rebuild
 * slot 1 with others. Finalize empties everything again, after which CanDraw is false and Present
 * returns without a frame.
 */
#include "display/display.h"

#include <stdexcept>

#include "display/draw.h"
#include "display/picture_table.h"

namespace qlm {
namespace {

// Entry n - 1 is slot n, and the same index picks the slot's row in kSurfaceContents, so both
// tables must keep one order; the assertion below compares only their lengths.
constexpr Surface Display::*kSlots[] = {
    &Display::MenuSurface,      &Display::ShipSpriteSurface, &Display::ShipgrSurface,
    &Display::StarSurface,      &Display::ShieldSurface,     &Display::GodmodeSurface,
    &Display::FirstaidSurface,  &Display::BeamerSurface,     &Display::SmokeSurface,
    &Display::UpgradeSurface,   &Display::AlienSurface,      &Display::BlitzSurface,
    &Display::CursorSurface,    &Display::IconsSurface,      &Display::ButtonsSurface,
    &Display::ExplosionSurface, &Display::RadarSurface,      &Display::SpeedoSurface,
    &Display::AsteroidSurface,  &Display::ShotHeadSurface,   &Display::SparkleSurface,
    &Display::LeuchteSurface,   &Display::FunkySurface,      &Display::DigiSurface,
    &Display::TableSurface};

static_assert(std::size(kSurfaceContents) == std::size(kSlots));

void Place(Surface& surface, const ImageArchive& images, const Placement& p) {
  if (p.picture == kNoPicture) return;
  LoadImageInto(surface, p.x, p.y, images.Picture(static_cast<std::size_t>(p.picture)));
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
  // Slots count from 1: 25 reaches kSlots[24], while 0 and 26 throw.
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
    const SurfaceContent& content = kSurfaceContents[n - 1];
    Surface& surface = Slot(n);
    Remake(surface, content.width, content.height);
    Place(surface, images, content.first);
    Place(surface, images, content.second);
    // Comes after both placements, so that it works on the finished pixels.
    surface.KeepOpaqueRuns(surface.transparent_colour);
  }
  for (const int picture : kPicturesDrawnStraight) {
    const ArchiveImage& image = images.Picture(static_cast<std::size_t>(picture));
    if (image.transparent) image.picture.KeepOpaqueRuns(TransparentPixel(image));
  }
}

void Display::MakeMenuAtlas(const ImageArchive& images) {
  // Remake blackens whatever slot 1 held, so no earlier picture shows between the atlas's own, and
  // the opaque runs have to be kept anew afterwards.
  Remake(MenuSurface, kMenuAtlasWidth, kMenuAtlasHeight);
  for (const Placement& p : kMenuAtlas) Place(MenuSurface, images, p);
  MenuSurface.KeepOpaqueRuns(MenuSurface.transparent_colour);
}

void Display::Finalize() {
  for (int n = 1; n <= int(std::size(kSlots)); ++n) Slot(n) = Surface();
  BackBuffer = Surface();
  initialised_ = false;
}

// The platform is asked only once the surfaces are initialised.
bool Display::CanDraw() const { return initialised_ && platform_.CanDraw(); }

void Display::Present() {
  // Before initialisation or after finalisation there is no frame to hand over.
  if (BackBuffer.width() < kScreenWidth || BackBuffer.height() < kScreenHeight) return;
  platform_.Present(BackBuffer.data(), BackBuffer.stride());
}

}  // namespace qlm
