// Numbers in digit sprites, composed in the work area of the digit sheet (DigiSurface: big
// digits 20 x 32 at (20 d, 0), small digits 10 x 16 at (10 d, 32), the work area x 110..190,
// y 32..64). The cockpit's readouts build their strips there and copy them out; the ranking
// copies its values glyph by glyph straight from the sheet.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace qlm {

class Surface;

enum class DigitSize { kSmall, kBig };

inline constexpr int kWorkAreaLeft = 110;
inline constexpr int kWorkAreaTop = 32;
inline constexpr int kWorkAreaRight = 190;

// Digit d (0..9) copied opaque to position x of the work area's top row.
void PutDigit(Surface& digi, int digit, int x, DigitSize size);
// Digit 0 at `count` positions from `first_x` on, the leading zeros of a readout.
void PutZeros(Surface& digi, int first_x, int count, DigitSize size);
// The decimal digits of |value|, without sign or leading zeros (0 is the single digit 0),
// the last at position `last_x` and each earlier one a position further left. Only the
// positions from `first_x` on are written: a value with more digits than fit shows the
// largest value that fits (99999999 in eight positions), so nothing lands outside the
// work area.
void WriteDigits(Surface& digi, int64_t value, int first_x, int last_x, DigitSize size);
// A time in the eight small positions of the work area: minutes, seconds and hundredths of
// two digits each, between two separator glyphs (of a time below 0, the magnitudes).
void ComposeTime(Surface& digi, int64_t ms);

// The sheet's glyphs of the eight small positions, left to right.
using SmallGlyphs = std::array<TRect, 8>;
// |value| with leading zeros, held to 99999999.
SmallGlyphs ValueGlyphs(int64_t value);
// The time as ComposeTime lays it out.
SmallGlyphs TimeGlyphs(int64_t ms);
// The glyphs side by side, keyed, from (x, y) on: what composing them in the work area and
// copying that keyed draws, the work area left as it is.
void DrawGlyphs(Surface& to, int x, int y, const Surface& digi, const SmallGlyphs& glyphs);

}  // namespace qlm
