/*
 * Checks the two static tables for duplicates. Each method row must have its own code and name,
 * and the lookup by code must return that very row. Each factor row must have its own name, member
 * and grid. To test this, a distinct number is written through every row's member pointers and
 * then read back, so two rows aimed at one member would show only the later number.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/factor_table.h"
#include "model/method_table.h"

namespace terval {
namespace {

TEST(MethodTable, EveryCodeAndNameOnce) {
    std::set<MethodCode> codes;
    std::set<std::string> names;
    for (const MethodRow& row : kMethods) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(methodRowOf(row.code), &row) << row.name;
    }
    // Code 0 belongs to no row, so the lookup must answer null.
    EXPECT_EQ(methodRowOf(static_cast<MethodCode>(0)), nullptr);
}

// Each row reaches a factor and a grid of its own: a row copied and half edited would share them.
TEST(FactorTable, EachRowHasItsOwnNameMemberAndGrid) {
    CellFactors f;
    ResultGrids g;
    std::set<std::string> names;
    for (int i = 0; i < kFactorCount; ++i) {
        const FactorRow& row = kFactors[i];
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        f.*row.factor = i + 1;
        (g.*row.grid).reset(1, 1);
        (g.*row.grid).cell(0, 0) = static_cast<float>(i + 1);
    }
    for (int i = 0; i < kFactorCount; ++i) {
        EXPECT_EQ(f.*kFactors[i].factor, i + 1) << kFactors[i].name;
        EXPECT_EQ((g.*kFactors[i].grid).at(0, 0), static_cast<float>(i + 1)) << kFactors[i].name;
    }
    // These two stay at zero, which shows that no row's member or grid points at them.
    EXPECT_EQ(f.PassiveCoefficient, 0.0);
    EXPECT_EQ(g.QammGrid.at(0, 0), 0.0f);
}

}  // namespace
}  // namespace terval
