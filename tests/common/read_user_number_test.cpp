/*
 * Checks readUserNumber, which reads typed text in a QLocale's format and gives an empty optional
 * when it refuses the text. In Italian the point groups digits, in groups of any size, and the
 * comma marks decimals; point-decimal locales swap the two. Surrounding blanks, a leading plus, an
 * ASCII or typographic minus and an unfinished trailing separator are accepted. Exponents, inf and
 * nan, doubled or misplaced separators and stray characters are refused. Values too large for a
 * double are refused, while values too small read as zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "locales.h"

namespace terval {
namespace {

using test::english;
using test::italian;

// An empty expected value means the text must be refused.
struct TypedCase {
    const char* text;  // UTF-8
    std::optional<double> expected;
};

// The UTF-8 text becomes a QString so cases can hold the typographic minus and the Unicode spaces;
// failures print the text and the locale name.
void expectReadings(const QLocale& locale, std::initializer_list<TypedCase> cases) {
    for (const auto& c : cases) {
        const auto read = readUserNumber(QString::fromUtf8(c.text), locale);
        EXPECT_EQ(read, c.expected) << '"' << c.text << "\" in " << locale.name().toStdString();
    }
}

// An empty optional, compared with the result for texts that must be refused.
const std::optional<double> notANumber;

// "1.5" reads as 15 because the Italian point only groups digits, and group sizes are not checked:
// "12.34.5" gives 12345.
TEST(ReadUserNumber, Italian) {
    expectReadings(
        italian(),
        {
            {"1.5", 15},     {"2,5", 2.5},       {"1.000,5", 1000.5},
            {"1,5", 1.5},    {"0,5", 0.5},       {"1,85", 1.85},
            {"0,9", 0.9},    {"150", 150},       {"0.0", 0},  // the undrained friction-angle text
            {"1.85", 185},   {"1.000.000", 1e6}, {"12.34.5", 12345},  // groups of any size
            {"1.", 1},                                                // on the way to 1.000
            {"5,", 5},                                                // on the way to 5,5
            {",5", 0.5},     {"-3", -3},         {"+3", 3},
            {"\u22122", -2},  // the typographic minus
            {"-,5", -0.5},   {" 12 ", 12},       {"\t12,5  ", 12.5},
            {"007", 7},      {"0", 0},           {"100000000000", 1e11},
        });
}

// ".5" is refused because a number cannot start with the group separator. "1.,5" puts a separator
// right before the decimal comma, and "1,5.3" groups after the decimals.
TEST(ReadUserNumber, ItalianRefusals) {
    expectReadings(italian(),
                   {
                       {"", notANumber},     {"   ", notANumber},   {"abc", notANumber},
                       {",", notANumber},    {".", notANumber},     {"-", notANumber},
                       {"+", notANumber},    {".5", notANumber},    {"1..5", notANumber},
                       {"1.,5", notANumber}, {"1,5,3", notANumber}, {"1,5.3", notANumber},
                       {"1 5", notANumber},  {"1e3", notANumber},   {"1E3", notANumber},
                       {"inf", notANumber},  {"nan", notANumber},   {"Infinity", notANumber},
                       {"12a", notANumber},  {"a12", notANumber},   {"--1", notANumber},
                       {"+-1", notANumber},  {"- 1", notANumber},   {"0x10", notANumber},
                       {"1-", notANumber},   {"(1)", notANumber},   {"1,2,", notANumber},
                   });
}

// Here "1,5.3" is accepted as 15.3, since group sizes are not checked. ",5" is refused for
// starting with the group separator, while ".5" and "5." are accepted.
TEST(ReadUserNumber, PointDecimalLocales) {
    for (const QLocale& locale : {QLocale::c(), english()}) {
        expectReadings(locale, {
                                   {"1,850", 1850},
                                   {"1.85", 1.85},
                                   {"1,000.5", 1000.5},
                                   {"1.5", 1.5},
                                   {"2,5", 25},
                                   {".5", 0.5},
                                   {"5.", 5},
                                   {"1,", 1},
                                   {"-0.25", -0.25},
                                   {" 185 ", 185},
                                   {",5", notANumber},
                                   {"1,,5", notANumber},
                                   {"1.5.3", notANumber},
                                   {"1,5.3", 15.3},
                                   {"1.5,3", notANumber},
                                   {"1e3", notANumber},
                               });
    }
}

// The ordinary space, the no-break space and the narrow no-break space all group digits, but two
// spaces in a row are refused.
TEST(ReadUserNumber, SpaceGroupingAcceptsEveryKindOfSpace) {
    const QLocale french(QLocale::French, QLocale::France);
    expectReadings(french, {
                               {"1 000,5", 1000.5},
                               {"1\u00a0000,5", 1000.5},
                               {"1\u202f000,5", 1000.5},
                               {"1  000", notANumber},
                           });
}

TEST(ReadUserNumber, NegativeZeroReadsAsPlainZero) {
    const auto read = readUserNumber("-0,0", italian());
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(std::signbit(*read));
}

// 400 nines would overflow a double and are refused instead of giving infinity.
TEST(ReadUserNumber, NeverGivesANonFiniteValue) {
    const QString huge(400, QLatin1Char('9'));
    EXPECT_EQ(readUserNumber(huge, italian()), notANumber);
    EXPECT_EQ(readUserNumber("-" + huge, QLocale::c()), notANumber);
    // Too small for a double: as near to zero as a double gets.
    EXPECT_EQ(readUserNumber("0," + QString(400, QLatin1Char('0')) + "1", italian()), 0.0);
    // Long but in range: correctly rounded.
    EXPECT_EQ(readUserNumber("1" + QString(300, QLatin1Char('0')), QLocale::c()), 1e300);
    // The digits after 400 zeros are too small to change the double, so the result is exactly 1.
    EXPECT_EQ(readUserNumber("1," + QString(400, QLatin1Char('0')) + "1", italian()), 1.0);
}

}  // namespace
}  // namespace terval
