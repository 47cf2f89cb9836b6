/*
 * Checks that RunSweep rebuilds every grid, extreme and factor of a SweepResult from its inputs
 * alone, whatever an earlier run left there, by comparing results byte for byte. It also checks
 * that factors the method does not compute are seeded from StartFactors, while Qamm and the
 * formula's own factors stay unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sweep.h"
#include "model/factor_table.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

// Compares raw bytes, so it tells apart values that == treats as equal, such as 0.0 and -0.0.
template <typename T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The && lets memcmp run only when both extents already match.
bool sameGrid(const Grid& a, const Grid& b) {
    return a.widths() == b.widths() && a.depths() == b.depths() &&
           std::memcmp(a.cells().data(), b.cells().data(), a.cells().size_bytes()) == 0;
}

void expectSameBits(const SweepResult& a, const SweepResult& b) {
    const ResultGrids& ga = a.Grids;
    const ResultGrids& gb = b.Grids;
    EXPECT_TRUE(sameGrid(ga.QammGrid, gb.QammGrid));
    // Each kFactors row holds a member pointer that picks one factor grid.
    for (const FactorRow& row : kFactors)
        EXPECT_TRUE(sameGrid(ga.*row.grid, gb.*row.grid)) << row.name;
    EXPECT_TRUE(sameGrid(ga.CohesionGrid, gb.CohesionGrid));
    EXPECT_TRUE(sameGrid(ga.PhiGrid, gb.PhiGrid));
    EXPECT_TRUE(sameGrid(ga.GammaGrid, gb.GammaGrid));
    EXPECT_TRUE(sameGrid(a.QlimGrid, b.QlimGrid));
    EXPECT_TRUE(sameBytes(a.OverburdenByDepth, b.OverburdenByDepth));
    EXPECT_TRUE(sameBytes(a.QammMax, b.QammMax));
    EXPECT_TRUE(sameBytes(a.QammMin, b.QammMin));
    EXPECT_EQ(a.GridRows, b.GridRows);
    EXPECT_EQ(a.Widths, b.Widths);
    EXPECT_EQ(a.Depths, b.Depths);
    EXPECT_TRUE(sameBytes(a.WidthsB, b.WidthsB));
    EXPECT_TRUE(sameBytes(a.ReducedWidthsB, b.ReducedWidthsB));
    EXPECT_TRUE(sameBytes(a.DepthsD, b.DepthsD));
    EXPECT_TRUE(sameBytes(a.Factors, b.Factors));
}

// Terzaghi strip over 3 x 2 cells: sets no depth, inclination, tilt or slope factor.
SweepInputs smallInputs() {
    // Widths 100 to 200 cm by 50 and depths 100 to 150 cm by 50: a 3 × 2 table.
    return test::inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                          {"100", "200", "50", "100", "150", "50"}, "400", {{0, 1.0, 30, 1.8}});
}

TEST(RunSweep, TheResultDependsOnTheInputsAloneWhateverTheResultHeld) {
    const SweepInputs small = smallInputs();
    const SweepInputs large = test::busyInputs();
    SweepResult fresh;
    RunSweep(small, fresh);
    ASSERT_EQ(fresh.Widths, 3);
    ASSERT_EQ(fresh.Depths, 2);

    SweepResult reused;
    // Fills the result first with a larger table and non-zero factors, so any leftover would show.
    RunSweep(large, reused);
    ASSERT_GT(reused.Widths, fresh.Widths);
    ASSERT_GT(reused.Depths, fresh.Depths);
    ASSERT_NE(reused.Factors.Dc, 0.0);  // what a run from them would keep
    RunSweep(small, reused);
    expectSameBits(fresh, reused);
    // Beyond the small table nothing of the large one is left.
    EXPECT_EQ(reused.Grids.NcGrid.at(4, 3), 0.0f);
    // The factor grids shrink to the small table's extent too.
    EXPECT_EQ(reused.Grids.DcGrid.widths(), 3);
}

TEST(RunSweep, TheFactorsAMethodDoesNotSetComeFromTheStartFactors) {
    SweepInputs in = smallInputs();
    SweepResult zero;
    RunSweep(in, zero);
    // With StartFactors left at zero, a factor Terzaghi does not set stays 0.
    EXPECT_EQ(zero.Grids.DcGrid.at(2, 1), 0.0f);

    in.StartFactors.Dc = 1.25;
    in.StartFactors.Gy = 0.5;
    SweepResult started;
    RunSweep(in, started);
    // The start factor reaches every cell, stored as a float.
    EXPECT_EQ(started.Grids.DcGrid.at(2, 1), 1.25f);
    EXPECT_EQ(started.Grids.GyGrid.at(0, 0), 0.5f);
    EXPECT_EQ(started.Factors.Dc, 1.25);
    // The formula's factors and the values do not depend on them.
    EXPECT_TRUE(sameGrid(started.Grids.QammGrid, zero.Grids.QammGrid));
    EXPECT_TRUE(sameGrid(started.Grids.NcGrid, zero.Grids.NcGrid));
}

}  // namespace
}  // namespace terval
