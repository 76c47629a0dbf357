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

// A strip of the work area, from x `left` to `right` (excluded), copied keyed to (x, y).
void CopyStrip(Display& display, int left, int right, int bottom, int x, int y) {
  BlitFast(display.BackBuffer, x, y, display.DigiSurface, {left, kWorkAreaTop, right, bottom},
           Copy::kKeyed);
}

void Score(const World& world, Display& display) {
  Surface& digi = display.DigiSurface;
  PutZeros(digi, kWorkAreaLeft, 8, DigitSize::kSmall);
  WriteDigits(digi, world.Score, kWorkAreaLeft, 180, DigitSize::kSmall);
  CopyStrip(display, kWorkAreaLeft, 190, kSmallBottom, 16, 440);
}

// Minutes, seconds and hundredths, two digits each with a separator between: counting down
// from three minutes in mission 1, up in the others.
void Time(const World& world, Display& display) {
  Surface& digi = display.DigiSurface;
  PutZeros(digi, kWorkAreaLeft, 2, DigitSize::kSmall);
  BlitFast(digi, 130, kWorkAreaTop, digi, XYWH(100, 32, kSmall, 16), Copy::kOpaque);
  BlitFast(digi, 140, kWorkAreaTop, digi, {kWorkAreaLeft, kWorkAreaTop, 140, kSmallBottom},
           Copy::kOpaque);
  BlitFast(digi, 170, kWorkAreaTop, digi, {kWorkAreaLeft, kWorkAreaTop, 130, kSmallBottom},
           Copy::kOpaque);
  int64_t t = MissionElapsedMs(world);
  if (world.MissionMode == 1) t = std::max<int64_t>(kMission1Ms - t, 0);
  WriteDigits(digi, (t / 60000) % 60, kWorkAreaLeft, 120, DigitSize::kSmall);
  WriteDigits(digi, (t / 1000) % 60, 140, 150, DigitSize::kSmall);
  WriteDigits(digi, (t / 10) % 100, 170, 180, DigitSize::kSmall);
  CopyStrip(display, kWorkAreaLeft, 190, kSmallBottom, 112, 440);
}

void Kills(const World& world, Display& display) {
  Surface& digi = display.DigiSurface;
  PutZeros(digi, kWorkAreaLeft, 4, DigitSize::kSmall);
  WriteDigits(digi, world.Kills, kWorkAreaLeft, 140, DigitSize::kSmall);
  CopyStrip(display, kWorkAreaLeft, 150, kSmallBottom, 228, 440);
}

// Three big digits of twice the speed; a fourth digit lands in the work area's first
// position, which is not shown.
void Speed(const World& world, Display& display) {
  Surface& digi = display.DigiSurface;
  PutZeros(digi, kWorkAreaLeft, 3, DigitSize::kBig);
  WriteDigits(digi, int64_t{world.ShipSpeed} * 2, kWorkAreaLeft, 170, DigitSize::kBig);
  CopyStrip(display, 130, 190, kBigBottom, 410, 56);
}

}  // namespace

void DrawReadouts(const World& world, Display& display) {
  Score(world, display);
  Time(world, display);
  Kills(world, display);
  BlitFast(display.BackBuffer, 327, 425, display.TableSurface, {425, 30, 483, 70},
           Copy::kKeyed);  // the panel piece
  Speed(world, display);
}

}  // namespace qlm
