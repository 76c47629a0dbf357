#include "scenery/pulse.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qlm {
namespace {

// The frame counter runs past its largest value into negative ones. Its pulse still takes
// the phase from 0..period - 1 (a remainder below 0 would give a swing past period / 2, and
// the colours made from it would leave their range): it runs on in the period, down to 0
// and back up, on both sides of 0 and at the counter's lowest value.
TEST(Pulse, ANegativeFrameCountFoldsIntoThePeriod) {
  for (const int period : {15, 20}) {
    SCOPED_TRACE(period);
    for (const int64_t from : {int64_t{-100}, int64_t{INT32_MIN}}) {
      for (int64_t f = from; f < from + 100; ++f) {
        const int pulse = Pulse(static_cast<int32_t>(f), period);
        ASSERT_GE(pulse, 0) << f;
        ASSERT_LE(pulse, period / 2) << f;
        ASSERT_EQ(pulse, Pulse(static_cast<int32_t>(f + period), period)) << f;
      }
    }
  }
  EXPECT_EQ(Pulse(-1, 20), 9);
  EXPECT_EQ(Pulse(-10, 20), 0);
  EXPECT_EQ(Pulse(INT32_MIN, 20), 2);  // -2147483648 = -107374183 * 20 + 12
  EXPECT_EQ(Pulse(-8, 15), 0);
}

}  // namespace
}  // namespace qlm
