// The intro (GameState 10): two emblems shrinking over the scrolling stars, a grey frame,
// the "surround" picture and the flash, then the switch to the title screen with the menu
// atlas made and the music started. Writes EmblemPoints, DriftPoint, GameState and
// CreditSprites.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

// Start-up: the emblems' start and target points.
void SetEmblemPoints(World& world);
void DrawIntro(World& world, Services& services);

}  // namespace qlm
