#include "scenery/digits.h"

#include <algorithm>
#include <span>

#include "base/arith.h"
#include "display/draw.h"
#include "display/surface.h"

namespace qlm {
namespace {

int Width(DigitSize size) { return size == DigitSize::kSmall ? 10 : 20; }

constexpr TRect SmallGlyph(int digit) { return XYWH(10 * digit, 32, 10, 16); }
constexpr TRect kSeparator = XYWH(100, 32, 10, 16);

// The decimal digits of |value| right-aligned in the positions with leading zeros; all
// nines when it has more digits than they hold.
void PutGlyphs(int64_t value, std::span<TRect> positions) {
  uint64_t magnitude = Magnitude(value);
  for (auto at = positions.rbegin(); at != positions.rend(); ++at, magnitude /= 10)
    *at = SmallGlyph(static_cast<int>(magnitude % 10));
  if (magnitude > 0) std::fill(positions.begin(), positions.end(), SmallGlyph(9));
}

}  // namespace

void PutDigit(Surface& digi, int digit, int x, DigitSize size) {
  const int w = Width(size);
  const TRect glyph = size == DigitSize::kSmall ? SmallGlyph(digit) : XYWH(20 * digit, 0, 20, 32);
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
  const SmallGlyphs glyphs = TimeGlyphs(ms);
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    BlitFast(digi, kWorkAreaLeft + 10 * static_cast<int>(i), kWorkAreaTop, digi, glyphs[i],
             Copy::kOpaque);
}

SmallGlyphs ValueGlyphs(int64_t value) {
  SmallGlyphs glyphs;
  PutGlyphs(value, glyphs);
  return glyphs;
}

SmallGlyphs TimeGlyphs(int64_t ms) {
  SmallGlyphs glyphs;
  const std::span<TRect> all(glyphs);
  PutGlyphs(ms / 60000 % 60, all.first(2));
  glyphs[2] = glyphs[5] = kSeparator;
  PutGlyphs(ms / 1000 % 60, all.subspan(3, 2));
  PutGlyphs(ms / 10 % 100, all.subspan(6, 2));
  return glyphs;
}

void DrawGlyphs(Surface& to, int x, int y, const Surface& digi, const SmallGlyphs& glyphs) {
  // The readouts' composing leaves the sheet's runs stale, but never touches the glyphs:
  // the runs are kept again once, for this and the following frames of the screen.
  if (!digi.opaque_runs(digi.transparent_colour)) digi.KeepOpaqueRuns(digi.transparent_colour);
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    BlitFast(to, x + 10 * static_cast<int>(i), y, digi, glyphs[i], Copy::kKeyed);
}

}  // namespace qlm
