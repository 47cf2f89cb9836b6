/*
 * Checks the vertical-scale helpers. verticalScaleOf builds a scale from the smallest and the
 * largest value. gridLineCount, stepAllowed and gridValues lay grid lines from the bottom upwards,
 * either by a running sum or by multiples of the step, and never go past kMaxGridLines.
 * roundedScaleOf picks a round step and widens the bounds to its multiples. Degenerate input is
 * driven through each of them: zero, negative, tiny or non-finite steps and bounds.
 */
#include "graph/vertical_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace terval {
namespace {

// NaN and infinity stand for a sweep without usable values; both bounds then fall back to 0.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(VerticalScale, FromTheFloorOfTheSmallestToTheLargest) {
    const VerticalScale scale = verticalScaleOf(12.3f, 25.7f);
    EXPECT_EQ(scale.bottom, 12);
    // Only the bottom is floored; the top keeps the largest value as given.
    EXPECT_EQ(scale.top, 25.7f);
    EXPECT_EQ(scale.range(), static_cast<double>(25.7f) - 12);
    EXPECT_FALSE(scale.flat());

    // A largest value below the smallest, as with 10000 over 0, gives a flat scale just as equal
    // bounds do.
    EXPECT_TRUE(verticalScaleOf(15, 15).flat());
    EXPECT_TRUE(verticalScaleOf(10000, 0).flat());  // a sweep without values
    EXPECT_EQ(verticalScaleOf(kNoValue, kInf).bottom, 0);
    EXPECT_EQ(verticalScaleOf(kNoValue, kInf).top, 0);
}

struct GridCase {
    double step;
    GridStepping stepping;
    int count;
};

TEST(VerticalScale, GridLineCountStopsPastTheLimit) {
    const VerticalScale scale{0, 100};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Counts include the line at the bottom: a step of 200 on 0 to 100 gives only 0, and a step of
    // 0.25 gives 0 to 100 inclusive, 401 lines. Steps that are zero, negative, tiny or not finite
    // all report kMaxGridLines + 1, one past the limit.
    const GridCase cases[] = {
        {200, GridStepping::RepeatedAddition, 1},
        {0.25, GridStepping::RepeatedAddition, 401},
        {0.2, GridStepping::RepeatedAddition, 500},  // the running sum passes 100 by a hair
        {0.2, GridStepping::Multiples, 501},
        {0.1, GridStepping::RepeatedAddition, kMaxGridLines + 1},  // the sum stays below 100
        {0.1, GridStepping::Multiples, kMaxGridLines + 1},
        {1e-300, GridStepping::RepeatedAddition, kMaxGridLines + 1},
        {1e-300, GridStepping::Multiples, kMaxGridLines + 1},
        {0, GridStepping::Multiples, kMaxGridLines + 1},
        {-2, GridStepping::RepeatedAddition, kMaxGridLines + 1},
        {nan, GridStepping::Multiples, kMaxGridLines + 1},
        {kInf, GridStepping::RepeatedAddition, kMaxGridLines + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gridLineCount(scale, c.step, c.stepping), c.count)
            << c.step << " " << static_cast<int>(c.stepping);
        // stepAllowed agrees with the count: a step is allowed exactly when its lines fit within
        // kMaxGridLines.
        EXPECT_EQ(stepAllowed(scale, c.step, c.stepping), c.count <= kMaxGridLines) << c.step;
    }
}

TEST(VerticalScale, GridValuesFromQ0UpToQmax) {
    const VerticalScale scale = verticalScaleOf(12.3f, 25.7f);
    // From a bottom of 12 by 5 the values are 12, 17 and 22; 27 would pass the top of 25.7. A step
    // of 20 leaves just the bottom.
    EXPECT_EQ(gridValues(scale, 5, GridStepping::Multiples), (std::vector<double>{12, 17, 22}));
    EXPECT_EQ(gridValues(scale, 5, GridStepping::RepeatedAddition),
              (std::vector<double>{12, 17, 22}));
    EXPECT_EQ(gridValues(scale, 20, GridStepping::Multiples), (std::vector<double>{12}));
    // By tenths the running sum drifts from the multiples.
    const VerticalScale tenths{0, 1};
    const std::vector<double> sums = gridValues(tenths, 0.1, GridStepping::RepeatedAddition);
    const std::vector<double> multiples = gridValues(tenths, 0.1, GridStepping::Multiples);
    ASSERT_EQ(multiples.size(), 11u);
    // Multiples compute 8 × 0.1 at once, while the running sum adds 0.1 eight times and ends on a
    // different double.
    EXPECT_EQ(multiples[8], 8 * 0.1);
    EXPECT_EQ(sums[8], 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
    EXPECT_NE(sums[8], multiples[8]);
    // On 12 to 25.7 a step of 0.001 would make about 13,700 values; the list is cut at
    // kMaxGridLines.
    EXPECT_EQ(gridValues(scale, 0.001, GridStepping::Multiples).size(),
              static_cast<size_t>(kMaxGridLines));
    // A zero step yields no values at all rather than an endless list.
    EXPECT_TRUE(gridValues(scale, 0, GridStepping::Multiples).empty());
}

// A scale the picture sets itself: bounds widened to multiples of 1, 2 or 5 times a power of ten
// that divides the range into about the steps asked.
TEST(RoundedScale, RoundStepsAndBounds) {
    // Each row gives the bounds, the steps asked, then the step and bounds expected. Range over
    // steps is rounded up to 1, 2 or 5 times a power of ten: 98.0665 / 8 = 12.3 becomes 20, and
    // the top rises to 100. Equal bounds are spread one step to each side, so 150 becomes 140 to
    // 160.
    const struct {
        double low, high;
        int steps;
        double step, bottom, top;
    } cases[] = {
        {0, 98.0665, 8, 20, 0, 100},              // 12.3 a step: 20
        {0, 330, 8, 50, 0, 350},                  // 41.25: 50
        {100, 450, 8, 50, 100, 450},              // already round
        {100, 220, 8, 20, 100, 220},              // 15: 20
        {0, 8, 8, 1, 0, 8},                       // 1 exactly
        {0, 0.7, 8, 0.1, 0, 0.7000000000000001},  // tenths, the top as 7 steps reach it
        {0, 0, 8, 0.2, 0, 0.2},                   // no range: 1 / 8, one step
        {150, 150, 8, 20, 140, 160},  // one value: |150| / 8 = 18.75 by 20, one step over it
        {450, 100, 8, 50, 100, 450},  // the bounds either way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " " + std::to_string(c.high));
        const RoundedScale r = roundedScaleOf(c.low, c.high, c.steps);
        EXPECT_EQ(r.step, c.step);
        EXPECT_EQ(r.scale.bottom, c.bottom);
        EXPECT_EQ(r.scale.top, c.top);
    }
    // Non-finite bounds fall back to the empty range at 0: a step of 0.2 and an axis from 0 to
    // 0.2.
    const RoundedScale none = roundedScaleOf(std::nan(""), HUGE_VAL, 8);
    EXPECT_EQ(none.scale.bottom, 0);
    EXPECT_EQ(none.scale.top, 0.2);
}

}  // namespace
}  // namespace terval
