/*
 * Pins down the two conversions from double to int32_t: how each treats fractions, and that both
 * saturate at the type's limits.
 */
#include "base/arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qlm {
namespace {

TEST(Arith, RoundTakesHalvesToTheEvenNeighbour) {
  struct Case {
    double v;
    int32_t expected;
  };
  // 2.4999 and 2.5001 lie on either side of a tie: only an exact half goes to the even neighbour.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                        Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{-7.6, -8}}) {
    EXPECT_EQ(RoundHalfEven(c.v), c.expected) << c.v;
  }
}

TEST(Arith, TruncDropsTheFractionTowardZero) {
  EXPECT_EQ(Trunc(255.5), 255);
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(0.99), 0);
}

TEST(Arith, ValuesBeyondTheInt32RangeSaturateInsteadOfBeingUndefined) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  for (const auto convert : {&RoundHalfEven, &Trunc}) {
    EXPECT_EQ(convert(1e12), kMax);
    EXPECT_EQ(convert(-1e12), kMin);
    EXPECT_EQ(convert(std::numeric_limits<double>::infinity()), kMax);
    // NaN lies on neither side of the range, so it has its own result, 0.
    EXPECT_EQ(convert(std::nan("")), 0);
    // One below the maximum must come through unchanged, not saturated.
    EXPECT_EQ(convert(2147483646.0), 2147483646);
  }
}

}  // namespace
}  // namespace qlm
