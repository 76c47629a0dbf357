/*
 * Finds which button holds a point and which one has a given number, and plays the two button
 * sounds; ClickedAButton relies on the HoverItem already set and tests no point itself.
 */
#include "frontend/buttons.h"

#include "sound/sound.h"

namespace qlm {

uint8_t ButtonAt(std::span<const Button> buttons, TPoint point) {
  uint8_t item = 0;
  for (const Button& button : buttons) {
    const TRect& hit = button.hit;
    // The left and top edges count and the right and bottom ones do not, so areas that touch share
    // no point.
    if (point.x >= hit.Left && point.x < hit.Right && point.y >= hit.Top && point.y < hit.Bottom)
      item = button.item;
  }
  return item;
}

const Button* FindButton(std::span<const Button> buttons, uint8_t item) {
  for (const Button& button : buttons)
    if (button.item == item) return &button;
  return nullptr;
}

void PlaySelect(const World& world, Services& services) {
  if (world.SfxOn) services.sound.PlayWave("select");
}

void PlayClick(const World& world, Services& services) {
  if (world.SfxOn) services.sound.PlayWave("click");
}

bool ClickedAButton(const World& world, Services& services) {
  if (world.HoverItem == 0) return false;
  PlayClick(world, services);
  return true;
}

}  // namespace qlm
