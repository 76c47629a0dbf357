#include "scenery/digits.h"

#include "base/arith.h"
#include "display/draw.h"
#include "display/surface.h"

namespace qlm {
namespace {

int Width(DigitSize size) { return size == DigitSize::kSmall ? 10 : 20; }

}  // namespace

void PutDigit(Surface& digi, int digit, int x, DigitSize size) {
  const int w = Width(size);
  const TRect glyph =
      size == DigitSize::kSmall ? XYWH(10 * digit, 32, 10, 16) : XYWH(20 * digit, 0, 20, 32);
  // Never outside the work area, so the sheet's own glyphs stay whole.
  if (x < kWorkAreaLeft || x + w > kWorkAreaRight) return;
  BlitFast(digi, x, kWorkAreaTop, digi, glyph, Copy::kOpaque);
}

void PutZeros(Surface& digi, int first_x, int count, DigitSize size) {
  for (int i = 0; i < count; ++i) PutDigit(digi, 0, first_x + i * Width(size), size);
}

void WriteDigits(Surface& digi, int64_t value, int first_x, int last_x, DigitSize size) {
  const int w = Width(size);
  const int positions = (last_x - first_x) / w + 1;
  if (positions <= 0) return;
  // Held to what the positions can show.
  uint64_t magnitude = Magnitude(value);
  uint64_t largest = 9;
  for (int i = 1; i < positions && largest < UINT64_MAX / 10; ++i) largest = largest * 10 + 9;
  if (magnitude > largest) magnitude = largest;
  int x = last_x;
  do {
    PutDigit(digi, static_cast<int>(magnitude % 10), x, size);
    magnitude /= 10;
    x -= w;
  } while (magnitude > 0);
}

void ComposeTime(Surface& digi, int64_t ms) {
  PutZeros(digi, kWorkAreaLeft, 8, DigitSize::kSmall);
  const TRect separator = XYWH(100, 32, 10, 16);
  BlitFast(digi, 130, kWorkAreaTop, digi, separator, Copy::kOpaque);
  BlitFast(digi, 160, kWorkAreaTop, digi, separator, Copy::kOpaque);
  WriteDigits(digi, ms / 60000 % 60, kWorkAreaLeft, 120, DigitSize::kSmall);
  WriteDigits(digi, ms / 1000 % 60, 140, 150, DigitSize::kSmall);
  WriteDigits(digi, ms / 10 % 100, 170, 180, DigitSize::kSmall);
}

}  // namespace qlm
