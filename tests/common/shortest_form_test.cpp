/*
 * Checks the short number forms. shortestDouble uses up to fifteen significant digits with no
 * exponent, generalSingle uses up to seven for a single, and printFormat puts a blank or minus
 * before the number and a blank after it. All three write the locale's decimal separator, drop
 * trailing zeros and write zero without a sign. Non-finite values give empty text. What
 * shortestDouble and printFormat write reads back to the same value through readUserNumber in the
 * same locale.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/number_math.h"
#include "common/number_text.h"
#include "locales.h"

namespace terval {
namespace {

using test::english;
using test::italian;
using test::utf8;

// Fifteen digits hide the binary noise, so 0.1 + 0.2 shows 0.3 and 100 * 1.85 shows 185. A longer
// whole number keeps fifteen digits and fills the rest with zeros instead of switching to an
// exponent: 123456789012345678 gives 123456789012346000.
TEST(ShortestDouble, FifteenSignificantDigitsAtMostNoExponent) {
    const struct {
        double value;
        const char* italian;
        const char* pointDecimal;
    } cases[] = {
        {0.5, "0,5", "0.5"},
        {74, "74", "74"},
        {100.0 * 1.5 / 2 - 1, "74", "74"},  // the B eccentricity limit for 150 cm
        {100000000000, "100000000000", "100000000000"},
        {1.85, "1,85", "1.85"},
        {0.1 + 0.2, "0,3", "0.3"},
        {100 * 1.85, "185", "185"},  // 185.00000000000003
        {-1.5, "-1,5", "-1.5"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3.0, "0,666666666666667", "0.666666666666667"},
        {1e-7, "0,0000001", "0.0000001"},
        {1e15, "1000000000000000", "1000000000000000"},
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
        {3000, "3000", "3000"},
        {12.3f, "12,3000001907349", "12.3000001907349"},  // a single widened: use generalSingle
        {0.999999999999999999, "1", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(shortestDouble(c.value, italian())), c.italian) << c.value;
        EXPECT_EQ(utf8(shortestDouble(c.value, english())), c.pointDecimal) << c.value;
        EXPECT_EQ(utf8(shortestDouble(c.value, QLocale::c())), c.pointDecimal) << c.value;
    }
}

// Seven digits hide a single's widening error, so 12.35f, stored as 12.3500004, shows 12.35.
// Larger values fill with zeros: 16777216 gives 16777220 and 123456789 gives 123456800.
TEST(GeneralSingle, SevenSignificantDigitsAtMostNoTrailingZeros) {
    const struct {
        float value;
        const char* italian;
        const char* pointDecimal;
    } cases[] = {
        {12.5f, "12,5", "12.5"},
        {100.0f, "100", "100"},
        {12.35f, "12,35", "12.35"},  // the single is 12.3500004...
        {12.345f, "12,345", "12.345"},
        {7.5f, "7,5", "7.5"},
        {0.0f, "0", "0"},
        {-0.0f, "0", "0"},
        {1.0f / 3.0f, "0,3333333", "0.3333333"},
        {123456789.0f, "123456800", "123456800"},
        {-7.5f, "-7,5", "-7.5"},
        {0.1f, "0,1", "0.1"},
        {1e-5f, "0,00001", "0.00001"},
        {16777216.0f, "16777220", "16777220"},
        {1234.57f, "1234,57", "1234.57"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(generalSingle(c.value, italian())), c.italian) << c.value;
        EXPECT_EQ(utf8(generalSingle(c.value, english())), c.pointDecimal) << c.value;
    }
}

// Each single is rounded to two decimals, narrowed back to a single, then shown in the general
// form. So 2.675f shows 2,68, 0.004f shows 0, and 7.5f loses its trailing zero.
TEST(GeneralSingle, ShowsAQammCellAsTheTableDoes) {
    // A cell holds the single of Qamm rounded to two decimals and shows it in the general form.
    const struct {
        float qamm;
        const char* italian;
    } cases[] = {
        {12.345f, "12,35"}, {7.5f, "7,5"}, {12.5f, "12,5"},        {100.0f, "100"},
        {2.675f, "2,68"},   {0.004f, "0"}, {1234.567f, "1234,57"},
    };
    for (const auto& c : cases) {
        const float cell = single(roundSingleToDecimals(c.qamm, 2));
        EXPECT_EQ(utf8(generalSingle(cell, italian())), c.italian) << c.qamm;
    }
}

TEST(PrintFormat, BlankOrMinusBeforeAndBlankAfter) {
    const struct {
        double value;
        const char* italian;
    } cases[] = {
        {185, " 185 "},      {-1.5, "-1,5 "},        {2, " 2 "},
        {0, " 0 "},          {-0.0, " 0 "},          {100000000000, " 100000000000 "},
        {100 * 0.5, " 50 "}, {100 * 30.0, " 3000 "}, {0.25, " 0,25 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(printFormat(c.value, italian())), c.italian) << c.value;
    }
    // Only the decimal separator depends on the locale; the blanks and minus are the same.
    EXPECT_EQ(utf8(printFormat(-1.5, QLocale::c())), "-1.5 ");
}

// Each value also goes through generalSingle after a cast to float, where NaN and the infinities
// stay non-finite.
TEST(ShortestForms, NonFiniteValuesGiveNoText) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        EXPECT_TRUE(shortestDouble(v, italian()).isEmpty());
        EXPECT_TRUE(printFormat(v, italian()).isEmpty());
        EXPECT_TRUE(generalSingle(static_cast<float>(v), italian()).isEmpty());
    }
}

// printFormat's surrounding blanks do not stop the round trip because readUserNumber accepts
// leading and trailing blanks.
TEST(ShortestForms, ReadBackToTheSameValue) {
    // What is written for a file or a box must read back unchanged in the same locale.
    const double values[] = {0.5, 1.85, 185, 100000000000, -1.5, 1e-7, 123.456, 1e20, 0.03, 3500};
    for (const QLocale& locale : {italian(), english(), QLocale::c()}) {
        for (double v : values) {
            EXPECT_EQ(readUserNumber(shortestDouble(v, locale), locale), v) << v;
            EXPECT_EQ(readUserNumber(printFormat(v, locale), locale), v) << v;
        }
        // Seven digits of 12.35f read back as the double 12.35, not as the widened single.
        EXPECT_EQ(readUserNumber(generalSingle(12.35f, locale), locale), 12.35);
    }
}

}  // namespace
}  // namespace terval
