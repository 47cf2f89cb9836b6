/*
 * Checks leadingNumber, which reads a number from the start of a text with the point as the
 * decimal separator, whatever the locale. It skips leading blanks, accepts one sign that must
 * touch the digits, and stops at the first character that cannot continue the number (a comma, a
 * second point, an 'e'). Text with no readable number gives 0, -0 comes back as +0, and a value
 * beyond the range of a double gives 0 instead of infinity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_math.h"

namespace terval {
namespace {

TEST(LeadingNumber, ReadsFromTheStartWithThePointAsDecimalSeparator) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"150", 150},
        {"2.5", 2.5},
        {"1,5", 1},
        {"12,5", 12},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"-3", -3},
        {"+4", 4},
        {"  7.25cm", 7.25},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"- 3", 0},
        {"1.2.3", 1.2},
        {" 185 ", 185},
        {"0.0", 0},
        {"1e3", 1},
        {"100000000000", 1e11},
        {"-0.75x", -0.75},
        {"\t42", 42},
        {"x42", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(leadingNumber("-0")));
    EXPECT_FALSE(std::signbit(leadingNumber("-0.000abc")));
}

// 400 nines overflow a double and read as 0. 400 zeros before the 1 underflow to 0. The long
// "1.000…1" rounds to exactly 1.
TEST(LeadingNumber, OverlongDigitRunsStayFinite) {
    const std::string huge(400, '9');
    EXPECT_EQ(leadingNumber(huge), 0.0);
    EXPECT_EQ(leadingNumber("-" + huge), 0.0);
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(leadingNumber(tiny), 0.0);
    const std::string longOne = "1." + std::string(400, '0') + "1";
    EXPECT_EQ(leadingNumber(longOne), 1.0);
    // Within range, however many digits: correctly rounded.
    EXPECT_EQ(leadingNumber("1" + std::string(300, '0')), 1e300);
}

}  // namespace
}  // namespace terval
