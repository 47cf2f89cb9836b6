/*
 * Checks the two rounding helpers. nearest rounds to the nearest whole number with exact halves
 * going to the even neighbour. roundSingleToDecimals first writes a single with seven significant
 * digits, then rounds half away from zero to the given number of decimals and returns a double. It
 * never returns negative zero, and NaN or an infinity gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_math.h"

namespace terval {
namespace {

// 2.4999999 and 2.5000001 show that only an exact half goes to the even neighbour; anything off
// the half goes to the nearer one.
TEST(Nearest, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x, expected;
    } cases[] = {
        {4.5, 4},       {5.5, 6},       {0.5, 0}, {1.5, 2}, {2.5, 2},  {-4.5, -4},     {-5.5, -6},
        {2.4999999, 2}, {7.9999995, 8}, {6.0, 6}, {8.5, 8}, {9.5, 10}, {2.5000001, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(nearest(c.x), c.expected) << c.x;
}

// The seven-digit step decides these cases. 99.995f reads 99.99500 and carries to 100. 1e-30f
// reads as far below half a hundredth and gives 0. The largest float keeps only its seven digits,
// 3.402823e38.
TEST(RoundSingleToDecimals, SevenDigitsThenHalfAwayFromZero) {
    const struct {
        float v;
        int decimals;
        double expected;
    } cases[] = {
        {2.675f, 2, 2.68},  // the single is 2.67499995..., seven digits read 2.675000
        {12.125f, 2, 12.13},
        {12.345f, 2, 12.35},
        {-2.675f, 2, -2.68},
        {-12.345f, 2, -12.35},
        {7.5f, 2, 7.5},
        {100.0f, 2, 100},
        {0.005f, 2, 0.01},
        {0.004f, 2, 0},
        {1.0f / 3.0f, 2, 0.33},
        {2.0f / 3.0f, 2, 0.67},
        {99.995f, 2, 100},
        {12345.675f, 2, 12345.67},  // the single is 12345.6748..., seven digits 12345.67
        {0.125f, 2, 0.13},
        {2.5f, 0, 3},
        {-2.5f, 0, -3},
        {1e-30f, 2, 0},
        {std::numeric_limits<float>::max(), 2, 3.402823e38},
        {123.4567f, 3, 123.457},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundSingleToDecimals(c.v, c.decimals), c.expected) << c.v << " " << c.decimals;
    }
}

// -0.004f rounds to zero and must give +0, as does -0.0f itself.
TEST(RoundSingleToDecimals, NoNegativeZeroAndNothingNonFinite) {
    EXPECT_FALSE(std::signbit(roundSingleToDecimals(-0.004f, 2)));
    EXPECT_FALSE(std::signbit(roundSingleToDecimals(-0.0f, 2)));
    EXPECT_EQ(roundSingleToDecimals(std::numeric_limits<float>::quiet_NaN(), 2), 0.0);
    EXPECT_EQ(roundSingleToDecimals(std::numeric_limits<float>::infinity(), 2), 0.0);
    EXPECT_EQ(roundSingleToDecimals(-std::numeric_limits<float>::infinity(), 2), 0.0);
}

}  // namespace
}  // namespace terval
