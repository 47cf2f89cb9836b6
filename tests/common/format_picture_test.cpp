/*
 * Checks that formatPicture writes a number through a picture such as "00", "0.##", "0.0#" or
 * "#0.00" in the separators of a QLocale. It covers doubles and singles, with Italian giving the
 * comma and English and the C locale giving the point. Singles are first written with seven
 * significant digits and then rounded. Non-finite values and pictures it does not know give empty
 * text. A process C locale with a decimal comma does not change the output.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>

#include "common/number_math.h"
#include "common/number_text.h"
#include "locales.h"

namespace terval {
namespace {

using test::english;
using test::italian;
using test::utf8;

// One row per value and picture; English and QLocale::c() share the pointDecimal text, since both
// use the point.
struct PictureCase {
    double value;
    const char* picture;
    const char* italian;
    const char* pointDecimal;
};

// The rows show these rules. "00" pads to two digits but never cuts the whole part (1250 stays
// 1250). "0.##" keeps the separator even with no decimals left ("12,"). A result that rounds to
// zero loses its minus sign (-0.004 gives "0,", -0.001 gives "0,00"), while -0.05 gives "-0,1".
// Halves round away from zero on the decimal digits, so 2.675 gives 2.68 and 9.995 carries to
// 10.00.
TEST(FormatPicture, Double) {
    const PictureCase cases[] = {
        {5, "00", "05", "05"},
        {0, "00", "00", "00"},
        {1250, "00", "1250", "1250"},
        {100, "00", "100", "100"},
        {4.5, "00", "05", "05"},  // a half goes away from zero, not to the even 04
        {-4.5, "00", "-05", "-05"},
        {12, "0.##", "12,", "12."},
        {12.5, "0.##", "12,5", "12.5"},
        {12.345, "0.##", "12,35", "12.35"},
        {12.344, "0.##", "12,34", "12.34"},
        {0.004, "0.##", "0,", "0."},
        {-0.004, "0.##", "0,", "0."},
        {11.999, "0.##", "12,", "12."},
        {1.5, "0.0#", "1,5", "1.5"},
        {1, "0.0#", "1,0", "1.0"},
        {1.25, "0.0#", "1,25", "1.25"},
        {1.255, "0.0#", "1,26", "1.26"},  // the double is 1.25499999..., fifteen digits 1.255
        {0.097, "0.0#", "0,1", "0.1"},
        {12.25, "0.0", "12,3", "12.3"},
        {0.05, "0.0", "0,1", "0.1"},
        {-0.04, "0.0", "0,0", "0.0"},
        {-0.05, "0.0", "-0,1", "-0.1"},
        {150, "0.0", "150,0", "150.0"},
        {150.5, "0", "151", "151"},
        {149.5, "0", "150", "150"},
        {-2.5, "0", "-3", "-3"},
        {0.4, "0", "0", "0"},
        {12.345, "#0.00", "12,35", "12.35"},
        {0.5, "#0.00", "0,50", "0.50"},
        {2.675, "#0.00", "2,68", "2.68"},
        {1234.5, "#0.00", "1234,50", "1234.50"},
        {-0.001, "#0.00", "0,00", "0.00"},
        {9.995, "#0.00", "10,00", "10.00"},
        {-9.995, "#0.00", "-10,00", "-10.00"},
        {1.0005, "#0.000", "1,001", "1.001"},
        {0, "#0.000", "0,000", "0.000"},
        {30.1234567, "#0.000", "30,123", "30.123"},
        {0.00001, "#0.000", "0,000", "0.000"},
        {18.4011, "#0.000", "18,401", "18.401"},
        {1e20, "0", "100000000000000000000", "100000000000000000000"},
    };
    // Each row runs under all three locales, and the streamed value and picture name the failing
    // row.
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(formatPicture(c.value, c.picture, italian())), c.italian)
            << c.value << " " << c.picture;
        EXPECT_EQ(utf8(formatPicture(c.value, c.picture, english())), c.pointDecimal)
            << c.value << " " << c.picture;
        EXPECT_EQ(utf8(formatPicture(c.value, c.picture, QLocale::c())), c.pointDecimal)
            << c.value << " " << c.picture;
    }
}

// The float overload writes the single with seven significant digits before rounding. So 2.675f,
// stored as 2.67499995, reads 2.675000 and gives 2,68. 12345.675f reads 12345.67, so nothing is
// left to round up. The largest float prints as its seven digits 3402823 followed by zeros.
TEST(FormatPicture, SingleIsFirstWrittenWithSevenDigits) {
    const struct {
        float value;
        const char* picture;
        const char* italian;
    } cases[] = {
        {0.05f * 100.0f, "00", "05"},
        {12.345f, "#0.00", "12,35"},  // the single is 12.3450002...
        {2.675f, "#0.00", "2,68"},    // the single is 2.67499995...
        {12.125f, "#0.00", "12,13"},
        {7.5f, "#0.00", "7,50"},
        {12345.675f, "#0.00", "12345,67"},  // the single is 12345.6748...
        {-2.675f, "#0.00", "-2,68"},
        {100.0f, "#0.00", "100,00"},
        {0.1f, "#0.000", "0,100"},
        {12.3f, "0.##", "12,3"},
        {1.005f, "0.0#", "1,01"},  // the single is 1.00499999...
        {2.5f, "0", "3"},
        {std::numeric_limits<float>::max(), "0", "340282300000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8(formatPicture(c.value, c.picture, italian())), c.italian)
            << c.value << " " << c.picture;
    }
}

// The depth is advanced through single after every addition, so the ten checks see the accumulated
// sums from 5 cm up to 50 cm.
TEST(FormatPicture, DepthsSummedInSinglePrecision) {
    // 5 cm steps from 5 cm: the seventh-digit noise of the sums never shows.
    float depth = 0.05f;
    const char* expected[] = {"05", "10", "15", "20", "25", "30", "35", "40", "45", "50"};
    for (const char* e : expected) {
        EXPECT_EQ(utf8(formatPicture(single(depth * 100.0f), "00", italian())), e);
        depth = single(depth + 0.05f);
    }
}

// "0,00" has a comma where the picture's decimal point should be and is not a picture it accepts;
// a null picture is refused the same way.
TEST(FormatPicture, NonFiniteValuesAndUnknownPicturesGiveNoText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(formatPicture(nan, "#0.00", italian()).isEmpty());
    EXPECT_TRUE(formatPicture(inf, "0", italian()).isEmpty());
    EXPECT_TRUE(formatPicture(-inf, "0.##", italian()).isEmpty());
    // NaN and infinity cast to float take the single overload and must also give empty text.
    EXPECT_TRUE(formatPicture(static_cast<float>(nan), "00", italian()).isEmpty());
    EXPECT_TRUE(formatPicture(static_cast<float>(inf), "00", italian()).isEmpty());
    EXPECT_TRUE(formatPicture(1.5, "0,00", italian()).isEmpty());
    EXPECT_TRUE(formatPicture(1.5, nullptr, italian()).isEmpty());
}

TEST(FormatPicture, IgnoresTheCLocaleThatQtSetsFromTheEnvironment) {
    // Qt applications call setlocale(LC_ALL, ""); a decimal-comma C locale must change nothing.
    const char* commaLocales[] = {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    // Passing nullptr only queries the current LC_NUMERIC name, so it can be restored afterwards.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the string setlocale returns may be overwritten by the next setlocale call.
    const std::string saved = previous != nullptr ? previous : "C";
    // Tries each name in turn and stops at the first one the C library accepts, since installed
    // locales differ in spelling.
    auto switchToCommaLocale = [&] {
        for (const char* name : commaLocales) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
        }
        return false;
    };
    bool switched = switchToCommaLocale();
#ifdef TERVAL_TEST_LOCALES
    // LOCPATH makes glibc look for locales in the given directory; it is unset again so later
    // setlocale calls use the system path.
    if (!switched) {
        // The Italian locale the build made for this test, where the machine has none.
        setenv("LOCPATH", TERVAL_TEST_LOCALES, 1);
        switched = switchToCommaLocale();
        unsetenv("LOCPATH");
    }
#endif
    if (!switched) GTEST_SKIP() << "no decimal-comma C locale installed";
    // Read while the comma locale is active, proving that the switch really changed the decimal
    // point.
    const char decimalPoint = *std::localeconv()->decimal_point;
    // Every function is called while the comma locale is active, and the results are kept for the
    // checks below.
    const QString picture = formatPicture(12.345f, "#0.00", english());
    const QString shortest = shortestDouble(1.85, english());
    const QString general = generalSingle(12.35f, english());
    const auto read = readUserNumber("1,000.5", english());
    const double rounded = roundSingleToDecimals(12.345f, 2);
    const double lead = leadingNumber("12.5");
    // Restored before the expectations, so gtest's printing and the later tests run under the
    // saved locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(decimalPoint, ',');
    EXPECT_EQ(utf8(picture), "12.35");
    EXPECT_EQ(utf8(shortest), "1.85");
    EXPECT_EQ(utf8(general), "12.35");
    EXPECT_EQ(read, 1000.5);
    EXPECT_EQ(rounded, 12.35);
    EXPECT_EQ(lead, 12.5);
}

}  // namespace
}  // namespace terval
