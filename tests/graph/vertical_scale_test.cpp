#include "graph/vertical_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace terval {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(VerticalScale, FromTheFloorOfTheSmallestToTheLargest) {
    const VerticalScale scale = verticalScaleOf(12.3f, 25.7f);
    EXPECT_EQ(scale.bottom, 12);
    EXPECT_EQ(scale.top, 25.7f);
    EXPECT_EQ(scale.range(), static_cast<double>(25.7f) - 12);
    EXPECT_FALSE(scale.flat());

    EXPECT_TRUE(verticalScaleOf(15, 15).flat());
    EXPECT_TRUE(verticalScaleOf(10000, 0).flat());  // a sweep without values
    EXPECT_EQ(verticalScaleOf(kNan, kInf).bottom, 0);
    EXPECT_EQ(verticalScaleOf(kNan, kInf).top, 0);
}

struct GridCase {
    double step;
    GridStepping stepping;
    int count;
};

TEST(VerticalScale, GridLineCountStopsPastTheLimit) {
    const VerticalScale scale{0, 100};
    const double nan = std::numeric_limits<double>::quiet_NaN();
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
        EXPECT_EQ(stepAllowed(scale, c.step, c.stepping), c.count <= kMaxGridLines) << c.step;
    }
}

TEST(VerticalScale, GridValuesFromQ0UpToQmax) {
    const VerticalScale scale = verticalScaleOf(12.3f, 25.7f);
    EXPECT_EQ(gridValues(scale, 5, GridStepping::Multiples), (std::vector<double>{12, 17, 22}));
    EXPECT_EQ(gridValues(scale, 5, GridStepping::RepeatedAddition),
              (std::vector<double>{12, 17, 22}));
    EXPECT_EQ(gridValues(scale, 20, GridStepping::Multiples), (std::vector<double>{12}));
    // By tenths the running sum drifts from the multiples.
    const VerticalScale tenths{0, 1};
    const std::vector<double> sums = gridValues(tenths, 0.1, GridStepping::RepeatedAddition);
    const std::vector<double> multiples = gridValues(tenths, 0.1, GridStepping::Multiples);
    ASSERT_EQ(multiples.size(), 11u);
    EXPECT_EQ(multiples[8], 8 * 0.1);
    EXPECT_EQ(sums[8], 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1 + 0.1);
    EXPECT_NE(sums[8], multiples[8]);
    EXPECT_EQ(gridValues(scale, 0.001, GridStepping::Multiples).size(),
              static_cast<size_t>(kMaxGridLines));
    EXPECT_TRUE(gridValues(scale, 0, GridStepping::Multiples).empty());
}

}  // namespace
}  // namespace terval
