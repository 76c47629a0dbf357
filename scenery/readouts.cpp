#include "scenery/readouts.h"

#include <algorithm>

#include "core/mission.h"
#include "display/display.h"
#include "display/draw.h"
#include "scenery/digits.h"

namespace qlm {
namespace {

constexpr int kSmall = 10;  // the width of a small digit, and of the separator
constexpr int kBig = 20;
constexpr int kSmallBottom = kWorkAreaTop + 16;
constexpr int kBigBottom = kWorkAreaTop + 32;

// The value right-aligned in `positions` digits with leading zeros from the work area's left
// edge on; the strip from x `shown_left` to the last position copied keyed to (x, y).
void Readout(Display& display, int64_t value, DigitSize size, int positions, int shown_left, int x,
             int y) {
  const bool small = size == DigitSize::kSmall;
  const int w = small ? kSmall : kBig, bottom = small ? kSmallBottom : kBigBottom;
  const int last = kWorkAreaLeft + w * (positions - 1);
  PutZeros(display.DigiSurface, kWorkAreaLeft, positions, size);
  WriteDigits(display.DigiSurface, value, kWorkAreaLeft, last, size);
  BlitFast(display.BackBuffer, x, y, display.DigiSurface,
           {shown_left, kWorkAreaTop, last + w, bottom}, Copy::kKeyed);
}

// The mission's time: counting down from three minutes in mission 1, up in the others.
void Time(const World& world, Display& display) {
  int64_t t = MissionElapsedMs(world);
  if (world.MissionMode == 1) t = std::max<int64_t>(kMission1Ms - t, 0);
  ComposeTime(display.DigiSurface, t);
  BlitFast(display.BackBuffer, 112, 440, display.DigiSurface,
           {kWorkAreaLeft, kWorkAreaTop, 190, kSmallBottom}, Copy::kKeyed);
}

}  // namespace

void DrawReadouts(const World& world, Display& display) {
  Readout(display, world.Score, DigitSize::kSmall, 8, kWorkAreaLeft, 16, 440);
  Time(world, display);
  Readout(display, world.Kills, DigitSize::kSmall, 4, kWorkAreaLeft, 228, 440);
  BlitFast(display.BackBuffer, 327, 425, display.TableSurface, {425, 30, 483, 70},
           Copy::kKeyed);  // the panel piece
  // Three big digits of twice the speed: a fourth lands in the first position, not shown.
  Readout(display, int64_t{world.ShipSpeed} * 2, DigitSize::kBig, 4, 130, 410, 56);
}

}  // namespace qlm
