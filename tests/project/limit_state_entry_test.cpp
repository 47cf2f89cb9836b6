/*
 * Checks the limit-state entry rules. Box text for partial factors, actions and the seismic
 * coefficient kh must give a value, a message, or neither for a blank box. The problem checks for
 * values read elsewhere are tested too. Each parameterised case picks its rule through a function
 * pointer, and PrintTo shows only its text when naming a case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "project/limit_state/entry_rules.h"

namespace terval::limit_state_entry {
namespace {

using Rule = EntryResult (*)(std::string_view);

// A nullopt value and a null message mean that neither is expected.
struct EntryCase {
    const char* text;
    Rule rule;
    std::optional<double> value;
    const char* message;
};
// gtest calls this to describe a parameter, so a failing case is named by its box text.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, ValueOrMessage) {
    const EntryCase& c = GetParam();
    const EntryResult r = c.rule(c.text);
    EXPECT_EQ(r.value, c.value);
    // Null messages compare as empty strings, so no null pointer reaches std::string.
    EXPECT_EQ(r.message ? std::string(r.message) : "", c.message ? std::string(c.message) : "");
    // An accepted −0 must not print as "-0".
    if (r.value && *r.value == 0) {
        // A sign bit here would make an accepted "-0" print as "-0".
        EXPECT_FALSE(std::signbit(*r.value));
    }
}

// These constants keep each case on one line and pick the check that runs.
constexpr Rule kFactor = checkFactorText;
constexpr Rule kAction = checkActionText;
constexpr Rule kKh = checkSeismicCoefficientText;

// Factors must be above zero, actions need |N| ≤ 1e9 and kh lies in [0, 1). Commas get kUsePoint,
// while exponents, inf, stray dots, spaces and trailing letters get kNotANumber.
INSTANTIATE_TEST_SUITE_P(
    LimitStateBoxes, Entry,
    ::testing::Values(
        // An empty box is neither a value nor an error.
        EntryCase{"", kFactor, std::nullopt, nullptr},
        EntryCase{"  ", kAction, std::nullopt, nullptr},
        // Factors: > 0, the point as decimal separator.
        EntryCase{"1.25", kFactor, 1.25, nullptr}, EntryCase{" 2.3 ", kFactor, 2.3, nullptr},
        EntryCase{"1.", kFactor, 1.0, nullptr}, EntryCase{".5", kFactor, 0.5, nullptr},
        EntryCase{"+1.4", kFactor, 1.4, nullptr},
        EntryCase{"0", kFactor, std::nullopt, kFactorAboveZero},
        EntryCase{"-1.3", kFactor, std::nullopt, kFactorAboveZero},
        EntryCase{"1,25", kFactor, std::nullopt, kUsePoint},
        EntryCase{"1e3", kFactor, std::nullopt, kNotANumber},
        EntryCase{"inf", kFactor, std::nullopt, kNotANumber},
        EntryCase{"1.2.3", kFactor, std::nullopt, kNotANumber},
        EntryCase{".", kFactor, std::nullopt, kNotANumber},
        EntryCase{"1 5", kFactor, std::nullopt, kNotANumber},
        // Actions: signed, |N| ≤ 1e9 kN (N positive downwards, -150: an uplift).
        EntryCase{"0", kAction, 0.0, nullptr}, EntryCase{"-0", kAction, 0.0, nullptr},
        EntryCase{"1250.5", kAction, 1250.5, nullptr}, EntryCase{"-10", kAction, -10.0, nullptr},
        EntryCase{"-1000000000", kAction, -1e9, nullptr},
        EntryCase{"-1000000000.5", kAction, std::nullopt, kActionsTooLarge},
        EntryCase{"-inf", kAction, std::nullopt, kNotANumber},
        EntryCase{"12,5", kAction, std::nullopt, kUsePoint},
        EntryCase{"kN", kAction, std::nullopt, kNotANumber},
        // Issue 26: a typo is no negative action.
        EntryCase{"12abc", kAction, std::nullopt, kNotANumber},
        // kh: 0 ≤ kh < 1.
        EntryCase{"0", kKh, 0.0, nullptr}, EntryCase{"0.1", kKh, 0.1, nullptr},
        EntryCase{"0.999", kKh, 0.999, nullptr},
        EntryCase{"1", kKh, std::nullopt, kSeismicCoefficientRange},
        EntryCase{"-0.1", kKh, std::nullopt, kSeismicCoefficientRange},
        EntryCase{"0,1", kKh, std::nullopt, kUsePoint}));

TEST(Entry, NumbersBeyondTheDoubleRangeAreRefused) {
    // A 1 followed by 400 zeros is beyond the double range (about 1.8e308). readPointNumber yields
    // nothing, yet the action rule reports too large, not a non-number, for either sign.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_FALSE(readPointNumber(huge));
    EXPECT_EQ(std::string(checkActionText(huge).message), kActionsTooLarge);
    EXPECT_EQ(std::string(checkActionText("-" + huge).message), kActionsTooLarge);
}

TEST(Entry, ValuesReadElsewhere) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Any positive value passes, however small; zero, negatives, infinity and NaN all get the same
    // message.
    EXPECT_EQ(factorProblem(1e-9), nullptr);
    for (double bad : {0.0, -1.0, inf, nan}) EXPECT_STREQ(factorProblem(bad), kFactorAboveZero);
    for (double good : {0.0, -1e-9, -1e9}) EXPECT_EQ(actionProblem(good), nullptr);
    // Infinities count as too large like -1e10, while only NaN is reported as not a number.
    for (double bad : {-inf, inf, -1e10}) EXPECT_STREQ(actionProblem(bad), kActionsTooLarge);
    EXPECT_STREQ(actionProblem(nan), kNotANumber);
    // kh = 1 falls outside [0, 1), and so do a tiny negative value and NaN.
    for (double bad : {1.0, -1e-9, nan}) {
        EXPECT_STREQ(seismicCoefficientProblem(bad), kSeismicCoefficientRange);
    }

    PartialFactors f;
    // A default PartialFactors passes, and one factor set to 0 makes the whole set fail with the
    // factor message.
    EXPECT_EQ(factorsProblem(f), nullptr);
    f.gammaR = 0;
    EXPECT_STREQ(factorsProblem(f), kFactorAboveZero);
    // N, H and M_B of G1; the other rows 0.
    const auto g1Row = [](double n, double h, double mB) {
        CharacteristicActions actions;
        actions.rows[0].of = {n, h, mB, 0};
        return actions;
    };
    // A negative moment is accepted, but a NaN moment makes actionsProblem report kNotANumber.
    EXPECT_EQ(actionsProblem(g1Row(10, 0, -5)), nullptr);
    EXPECT_STREQ(actionsProblem(g1Row(10, 0, nan)), kNotANumber);
}

}  // namespace
}  // namespace terval::limit_state_entry
