// The intro (GameState 10): two emblems shrinking over the scrolling stars, a grey frame,
// the "surround" picture and the flash, then the switch to the title screen. Writes
// EmblemPoints and DriftPoint; leaving it makes the menu atlas, starts the music and places
// the credits' sprites.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm {

class Display;
class ImageArchive;

// Start-up: the emblems' start and target points.
void SetEmblemPoints(World& world);
// In frame 2: the intro's sound.
void PlayIntroSound(const World& world, Services& services);
// Until frame 230 the stars scroll and the emblems shrink; the frame after goes to the
// title screen.
void StepIntro(World& world, Services& services);
void DrawIntro(const World& world, Display& display, const ImageArchive& pictures);
void LeaveIntro(World& world, Services& services, Display& display, const ImageArchive& pictures);
// Escape, or the pad's Start: the title screen at once.
void SkipIntro(World& world, Services& services);

}  // namespace qlm
