#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_math.h"
#include "engine/sweep.h"
#include "engine/sweep_cell.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

// Three layers, the water table inside most zones, eccentric inclined load on a tilted base.
SweepInputs threeLayerInputs(MethodCode method, Drainage check) {
    const double phi = check == Drainage::Drained ? 1.0 : 0.0;
    SweepInputs s = test::inputsOf(
        method, check, {"100", "300", "50", "50", "200", "50"}, "500",
        {{0.8, 1.0, 28 * phi, 1.7}, {1.6, 2.5, 22 * phi, 1.9}, {0, 0.5, 34 * phi, 2.0}});
    test::setWater(s, "150");
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    s.Load = method == MethodCode::Vesic ? LoadOption::InclinedB : LoadOption::InclinedL;
    s.LoadAngle = 10;
    s.LoadVertical = 120;
    s.LoadHorizontal = 15;
    s.SlopeAngle = 5;
    s.BaseTiltAngle = 8;
    return s;
}

// The hand-checked strip footing (B 200, L 400, D 100 cm, eB 10, eL 20 cm, water at 150 cm, sand
// c 1, φ 30°, γ 1.8): the three terms of Qlim worked out apart from this program.
TEST(ComputeCellAt, TermsOfTheHandCheckedStripFooting) {
    SweepInputs s =
        test::inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                       {"200", "200", "50", "100", "100", "50"}, "400", {{0, 1.0, 30, 1.8}});
    test::setWater(s, "150");
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    CellFactors f;
    const CellValues cell = computeCellAt(s, 2.0f, 1.0f, f);
    ASSERT_TRUE(cell.hasValue);
    EXPECT_NEAR(cell.terms.cohesion, 40.879, 5e-4);
    EXPECT_NEAR(cell.terms.overburden, 40.420, 5e-4);
    EXPECT_NEAR(cell.terms.selfWeight, 17.538, 5e-4);
    EXPECT_EQ(cell.qlim, cell.terms.cohesion + cell.terms.overburden + cell.terms.selfWeight);
    EXPECT_EQ(cell.qamm, single(cell.qlim / 3));
    EXPECT_EQ(cell.qamm, 32.94559988979327f);
}

// One cell computed on its own equals the sweep's cell, to the bit, for every method and check.
TEST(ComputeCellAt, GivesTheSweepsCell) {
    for (const MethodCode method : test::kOlderMethods) {
        for (const Drainage check : {Drainage::Drained, Drainage::Undrained}) {
            const SweepInputs in = threeLayerInputs(method, check);
            SweepResult r;
            RunSweep(in, r);
            ASSERT_EQ(r.Widths, 5);
            ASSERT_EQ(r.Depths, 4);
            for (int n = 0; n < r.Depths; ++n) {
                for (int k = 0; k < r.Widths; ++k) {
                    CellFactors f;
                    const CellValues cell = computeCellAt(in, r.WidthsB[k], r.DepthsD[n], f);
                    ASSERT_TRUE(cell.hasValue);
                    const ResultGrids& g = r.Grids;
                    EXPECT_EQ(g.QammGrid.at(k, n),
                              engine::storable(roundSingleToDecimals(cell.qamm, 2)));
                    EXPECT_EQ(r.QlimGrid.at(k, n), single(cell.qlim));
                    EXPECT_EQ(g.NcGrid.at(k, n), engine::storable(f.Nc));
                    EXPECT_EQ(g.SqGrid.at(k, n), engine::storable(f.Sq));
                    EXPECT_EQ(g.IyGrid.at(k, n), engine::storable(f.Iy));
                    EXPECT_EQ(g.GammaGrid.at(k, n), engine::storable(cell.soil.gamma));
                    if (check == Drainage::Undrained) {
                        EXPECT_EQ(cell.terms.selfWeight, 0.0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace terval
