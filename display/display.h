// The display: the back buffer, presented once per frame, and the 25 off-screen surfaces
// that hold the game's pictures, in slot order; display/picture_table.h says what fills each.
#pragma once

#include <array>

#include "display/image_archive.h"
#include "display/surface.h"
#include "platform/platform.h"

namespace qlm {

class Display {
 public:
  explicit Display(Platform& platform);

  void Initialize();  // makes the 25 surfaces, empty
  // Sizes and fills every slot from the archive; runs once, after initialisation.
  void RestoreSurfaces(const ImageArchive& images);
  void Finalize();

  bool CanDraw() const;
  void Present();  // hands the back buffer to the screen

  // At the end of the intro slot 1 becomes the menu picture atlas.
  void MakeMenuAtlas(const ImageArchive& images);

  Surface BackBuffer;

  Surface MenuSurface;        // slot 1
  Surface ShipSpriteSurface;  // 2
  Surface ShipgrSurface;      // 3
  Surface StarSurface;        // 4
  Surface ShieldSurface;      // 5
  Surface GodmodeSurface;     // 6
  Surface FirstaidSurface;    // 7
  Surface BeamerSurface;      // 8
  Surface SmokeSurface;       // 9: the smoke puffs of a damaged ship
  Surface UpgradeSurface;     // 10: the weapon-upgrade pick-up, 15 frames of 32 x 32
  Surface AlienSurface;       // 11
  Surface BlitzSurface;       // 12
  Surface CursorSurface;      // 13
  Surface IconsSurface;       // 14
  Surface ButtonsSurface;     // 15
  Surface ExplosionSurface;   // 16
  Surface RadarSurface;       // 17
  Surface SpeedoSurface;      // 18
  Surface AsteroidSurface;    // 19
  Surface ShotHeadSurface;    // 20: the laser shots' heads, 16 x 16, one per laser level
  Surface SparkleSurface;     // 21: the sparkles of the cursor's trail
  Surface LeuchteSurface;     // 22
  Surface FunkySurface;       // 23
  Surface DigiSurface;        // 24
  Surface TableSurface;       // 25

  // Slot n (1..25) of the table above.
  Surface& Slot(int n);

 private:
  Platform& platform_;
  bool initialised_ = false;
};

}  // namespace qlm
