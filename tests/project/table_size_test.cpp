#include <gtest/gtest.h>

#include <ostream>

#include "common/whole_steps.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"

namespace terval {
namespace {

using test::Ranges;

struct SizeCase {
    const char* name;
    Ranges ranges;
    TableSize expected;  // columns, rows, widths, depths
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class TableSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TableSizeTest, FromTheRanges) {
    ProjectState s;
    test::setRanges(s, GetParam().ranges);
    const TableSize size = computeTableSize(s);
    const TableSize& e = GetParam().expected;
    EXPECT_EQ(size.columns, e.columns);
    EXPECT_EQ(size.rows, e.rows);
    EXPECT_EQ(size.widths, e.widths);
    EXPECT_EQ(size.depths, e.depths);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, TableSizeTest,
    ::testing::Values(
        // Bmin = Bmax and Dmin = Dmax: one width and one depth, two columns and two rows.
        SizeCase{"OneCell", {"100", "100", "50", "100", "100", "50"}, {2, 2, 1, 1}},
        // qB = qD = 3.75: six columns of which the last stays empty; all six rows computed.
        SizeCase{"FractionAboveHalf", {"100", "250", "40", "50", "200", "40"}, {6, 6, 4, 5}},
        // qB = 5.9999995 in single: eight columns, and the exact quotient gives seven widths.
        SizeCase{"QuotientBelowWhole", {"10", "70", "10", "10", "70", "10"}, {8, 8, 7, 7}},
        // qB = 2.5 exactly: nearest(4.5) is 4, so three widths.
        SizeCase{"HalfToEven", {"100", "350", "100", "100", "350", "100"}, {4, 4, 3, 3}},
        SizeCase{"TableWindowCase", {"100", "300", "50", "50", "150", "50"}, {6, 4, 5, 3}},
        SizeCase{"DecimalStep", {"12.5", "50", "12.5", "0", "50", "12.5"}, {5, 6, 4, 5}},
        // A binary quotient of these texts falls just below 6: the widths still reach 0.7 cm.
        SizeCase{"DecimalTexts", {"0.1", "0.7", "0.1", "0", "10", "10"}, {8, 3, 7, 2}},
        SizeCase{"LargestGrid", {"10", "2010", "10", "0", "1980", "10"}, {202, 200, 201, 199}},
        SizeCase{"MinAboveMax", {"300", "100", "50", "100", "100", "50"}, {0, 2, 0, 1}},
        SizeCase{"ZeroStep",
                 {"100", "200", "0", "100", "200", "0"},
                 {kTableSizeLimit, kTableSizeLimit, kTableSizeLimit, kTableSizeLimit - 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepsCase {
    const char *from, *to, *step;
    std::int64_t steps;
};

TEST(WholeStepsBetween, ExactOnTheDecimalTexts) {
    const StepsCase cases[] = {
        {"10", "70", "10", 6},
        {"100", "250", "40", 3},
        {"12.5", "50", "12.5", 3},
        {"0.1", "0.7", "0.1", 6},
        {"0.3", "0.9", "0.2", 3},
        {"1.1", "2.2", "1.1", 1},
        {"10.00", "70.0", "10.", 6},
        {" 10", "70abc", "10,5", 6},  // leading numbers: 10, 70, 10
        {"0.000000000000000001", "0.000000000000000007", "0.000000000000000001", 6},
        {"100", "100", "30", 0},
        {"100", "100", "0", 0},
        {"100", "99.99", "10", -1},
        {"100", "200", "0", 1000},
        {"0", "1000000", "1", 1000},
        // Beyond 18 significant digits the quotient is taken in double precision.
        {"0", "1234567890123456789.5", "617283945061728394.75", 2},
    };
    for (const StepsCase& c : cases) {
        EXPECT_EQ(wholeStepsBetween(c.from, c.to, c.step, 1000), c.steps)
            << c.from << " " << c.to << " " << c.step;
    }
}

TEST(HeaderValues, SummedInSinglePrecisionAndScaledToCm) {
    ProjectState s;
    test::setRanges(s, {"100", "250", "40", "50", "200", "40"}, "400");
    EXPECT_EQ(headerWidthsCm(s, 5), (std::vector<float>{100, 140, 180, 220, 260}));
    EXPECT_EQ(headerDepthsCm(s, 5), (std::vector<float>{50, 90, 130, 170, 209.99998474121094f}));

    // 0.1 summed six times in single is 0.70000005, not 0.7.
    test::setRanges(s, {"10", "70", "10", "0", "10", "10"}, "400");
    const std::vector<float> widths = headerWidthsCm(s, 8);
    ASSERT_EQ(widths.size(), 8u);
    EXPECT_EQ(widths[5], 60.000003814697266f);
    EXPECT_EQ(widths[6], 70.00000762939453f);
    EXPECT_EQ(widths[7], 80.00000762939453f);
    EXPECT_TRUE(headerDepthsCm(s, 0).empty());

    test::setRanges(s, {"1250", "1250", "10", "5", "5", "10"}, "1300");
    EXPECT_EQ(headerWidthsCm(s, 1), std::vector<float>{1250});
    EXPECT_EQ(headerDepthsCm(s, 1), std::vector<float>{5});
    test::setRanges(s, {"10", "10", "10", "0", "0", "10"}, "1300");
    EXPECT_EQ(headerDepthsCm(s, 2), (std::vector<float>{0, 10}));
}

}  // namespace
}  // namespace terval
