// The texts of the results screen, built without the heap: the played time, the kills per
// minute and whole numbers, and the decimal separator of the user's locale.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/types.h"

namespace qlm {

using ResultText = ShortString<40>;
using DecimalSeparator = ShortString<4>;

// "2 min  5,07 sec": minutes and seconds as they are, the hundredths as two digits, always
// with a comma. A time below 0 shows as 0.
ResultText PlayedTimeText(int32_t elapsed_ms);

// kills / elapsed x 60000 in fixed notation with three decimals, rounded once, halves away
// from zero, to three decimals or five significant digits, whichever is coarser (39.0625 is
// 39.063, 234.375 is 234.380); from 100000 on the rounded whole number and ".000". No time
// played (0 ms or less) shows 0 with three decimals.
ResultText KillRateText(int32_t kills, int32_t elapsed_ms, std::string_view separator);

ResultText WholeNumberText(int64_t value);

// The decimal separator of the environment's LC_NUMERIC in Windows-1252, "." when there is
// none that it can show. The process's own locale is left as it is.
DecimalSeparator UserDecimalSeparator();

}  // namespace qlm
