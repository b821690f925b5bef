// Money arithmetic and the rounding helpers.
#include <gtest/gtest.h>

#include <limits>

#include "base/money.h"

namespace velmora {
namespace {

// Checks Money as a 64-bit count of ten-thousandths, where 0.1 + 0.2 is exactly 1000 + 2000 =
// 3000. Sums stay in whole numbers, while products and quotients pass through double and are
// rounded back. The last test sets the three rounding helpers side by side, mostly on halves and
// negatives, where they differ.
TEST(Money, AddsAndSubtractsExactlyAndRaisesOverflow) {
    const Money a = Money::FromDouble(0.1), b = Money::FromDouble(0.2);
    EXPECT_EQ((a + b).raw(), 3000);
    EXPECT_EQ((Money(5) - Money(7)).raw(), -20000);
    const Money max = Money::FromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(max + Money::FromRaw(1), RuntimeError);
    // -max itself still fits, one above the minimum, so it is the subtraction of 10000 that
    // overflows.
    EXPECT_THROW(-max - Money(1), RuntimeError);
    EXPECT_THROW(Money(std::numeric_limits<long long>::max()), RuntimeError);
}

TEST(Money, MultipliesAndDividesThroughDoubleRoundingHalfToEven) {
    // amount (ten-thousandths), factor, expected (ten-thousandths)
    struct Case {
        std::int64_t raw;
        double factor;
        std::int64_t expect;
    } cases[] = {
        {5, 0.5, 2},    // 2.5 -> 2
        {15, 0.5, 8},   // 7.5 -> 8
        {-5, 0.5, -2},  // -2.5 -> -2
        {10000, 1.5, 15000}, {1000000000, 0.1, 100000000}, {3, 1.0 / 3.0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Money::FromRaw(c.raw) * c.factor).raw(), c.expect) << c.raw << " x " << c.factor;
    EXPECT_EQ((Money(10) / 4).raw(), 25000);
    EXPECT_THROW(Money(1) / 0.0, RuntimeError);
    EXPECT_THROW(Money::FromRaw(std::numeric_limits<std::int64_t>::max() / 2) * 3.0, RuntimeError);
    // Money over Money gives a plain ratio, while Money over a number gives Money.
    EXPECT_DOUBLE_EQ(Money(3) / Money(4), 0.75);
}

TEST(Money, RoundingHelpersByUse) {
    // value, half-to-even, truncation, display rounding
    struct Case {
        double v;
        long long even, trunc;
        double display;
    } cases[] = {
        {2.5, 2, 2, 3},     {3.5, 4, 3, 4},
        {-2.5, -2, -2, -3}, {2.49, 2, 2, 2},
        {-1.7, -2, -1, -2}, {0.5, 0, 0, 1},
        {-3.5, -4, -3, -4}, {1234567.5, 1234568, 1234567, 1234568},
        {-0.3, 0, 0, 0},    {-7.0, -7, -7, -7},
        {-9007199254740993.0, -9007199254740992, -9007199254740992, -9007199254740992},
    };
    // Display rounding takes halves away from zero: -2.5 gives -3, where half-to-even and
    // truncation give -2. The last literal has no exact double and is already ...992 when the
    // helpers see it.
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(Truncate(c.v), c.trunc) << c.v;
        EXPECT_EQ(RoundForDisplay(c.v), c.display) << c.v;
    }
    // 1.25 is exact in binary, so this is a true half.
    EXPECT_DOUBLE_EQ(RoundForDisplay(1.25, 1), 1.3);
    EXPECT_EQ(Money::FromDouble(-1234.5678).raw(), -12345678);
    EXPECT_THROW(RoundHalfEven(1e300), RuntimeError);
}

}  // namespace
}  // namespace velmora
