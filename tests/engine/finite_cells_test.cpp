/*
 * Runs RunSweep across combinations of the extreme inputs for six methods and checks that nothing
 * in the result is infinite or NaN. The values checked are every grid cell, the overburden at each
 * depth, the working factors and both extremes. One SweepInputs and one SweepResult are reused
 * through the loops, and each run starts from the factors the previous run left. A second test
 * checks that cells whose factors overflow near φ = 90° are handed as 0, leave the extremes at
 * their starting values and zero the factors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/sweep.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using test::Layer;

// Cohesion alternates by layer index: the given value on odd-indexed layers and 0 on even-indexed
// ones.
std::vector<Layer> layers(int count, double phi, double cohesion) {
    std::vector<Layer> result;
    for (int i = 0; i < count; ++i) {
        // Unit weights from 0.5 (buoyant weight below zero) to 2.3 t/m3.
        result.push_back({0.3 * (i + 1), cohesion * (i % 2), phi, 0.5 + 0.2 * i});
    }
    // A lone layer takes 1.8 in place of the 0.5 that index 0 would give.
    if (count == 1) result[0].gamma = 1.8;
    return result;
}

// Counts the values of the computed cells and of the result that are not finite.
int nonFinite(const SweepResult& r, int widths, int depths) {
    // Grids are indexed as (width index, depth index); only the first widths × depths cells are
    // read.
    const ResultGrids& g = r.Grids;
    const Grid* grids[] = {&g.QammGrid, &g.NcGrid,   &g.NqGrid, &g.NyGrid, &g.ScGrid,
                           &g.SqGrid,   &g.SyGrid,   &g.DcGrid, &g.DqGrid, &g.DyGrid,
                           &g.IcGrid,   &g.IqGrid,   &g.IyGrid, &g.GcGrid, &g.GqGrid,
                           &g.GyGrid,   &g.BcGrid,   &g.BqGrid, &g.ByGrid, &g.CohesionGrid,
                           &g.PhiGrid,  &g.GammaGrid};
    int count = 0;
    for (const Grid* grid : grids) {
        for (int k = 0; k < widths; ++k) {
            for (int n = 0; n < depths; ++n) count += !std::isfinite(grid->at(k, n));
        }
    }
    // There is one overburden value per depth.
    for (int n = 0; n < depths; ++n) count += !std::isfinite(r.OverburdenByDepth[n]);
    const CellFactors& f = r.Factors;
    const double working[] = {f.PassiveCoefficient,
                              f.Nc,
                              f.Nq,
                              f.Ny,
                              f.Sc,
                              f.Sq,
                              f.Sy,
                              f.Dc,
                              f.Dq,
                              f.Dy,
                              f.Ic,
                              f.Iq,
                              f.Iy,
                              f.Gc,
                              f.Gq,
                              f.Gy,
                              f.Bc,
                              f.Bq,
                              f.By};
    for (const double x : working) count += !std::isfinite(x);
    // Each false from isfinite adds one to the count.
    count += !std::isfinite(r.QammMax) + !std::isfinite(r.QammMin);
    return count;
}

// The corners of what the main window admits, for all six methods and both checks; the last two
// eccentricities leave B′ at 0 and below, which a width lowered after the eccentricity can reach.
TEST(RunSweep, EveryCellIsFiniteAtTheCornersOfTheInputs) {
    SweepInputs s;
    SweepResult r;
    int sweeps = 0;
    for (const MethodCode method : test::kOlderMethods) {
        // φ = 0 runs the undrained check and every other φ the drained one. 64.3 lies just past
        // the Ny pole at 64.29°, and 89.9 brings the exponential factors near overflow.
        for (const double phi : {0.0, 0.001, 30.0, 64.3, 89.9}) {
            const Drainage check = phi == 0 ? Drainage::Undrained : Drainage::Drained;
            for (const char* water : {"", "0", "150"}) {
                for (const int count : {1, 10}) {
                    for (const double cohesion : {0.0, 5.0}) {
                        for (const float angle : {0.0f, 90.0f}) {
                            for (const LoadOption load :
                                 {LoadOption::Vertical, LoadOption::InclinedB,
                                  LoadOption::InclinedL}) {
                                for (const double eccentricity : {0.0, 0.04, 0.05, 0.06}) {
                                    s.Method = method;
                                    s.Check = check;
                                    // The ranges give three widths (10, 20, 30) and three depths
                                    // (0, 100, 200), which matches nonFinite(r, 3, 3) below.
                                    test::setRanges(s, {"10", "30", "10", "0", "200", "100"}, "30");
                                    test::setLayers(s, layers(count, phi, cohesion));
                                    test::setWater(s, water);
                                    test::setSafetyFactor(s, 2.5);
                                    s.Load = load;
                                    s.EccentricityB = eccentricity;
                                    s.EccentricityL = eccentricity;
                                    s.SlopeAngle = angle;
                                    s.BaseTiltAngle = angle;
                                    const bool vertical = load == LoadOption::Vertical;
                                    // InclinedB gets 89° and InclinedL 200°, beyond the 90° at
                                    // which a load bears nothing. A vertical load of 0.001 against
                                    // a horizontal load of 1e6 puts H far above any resistance.
                                    s.LoadAngle =
                                        vertical ? 0 : (load == LoadOption::InclinedB ? 89 : 200);
                                    s.LoadVertical = vertical ? 0 : 0.001;
                                    s.LoadHorizontal = vertical ? 0 : 1e6;
                                    // Each run goes on from the factors the last one left,
                                    // as the windows' runs do.
                                    s.StartFactors = r.Factors;
                                    RunSweep(s, r);
                                    ++sweeps;
                                    std::ostringstream label;
                                    label << static_cast<int>(method) << " φ " << phi << " water '"
                                          << water << "' layers " << count << " c " << cohesion
                                          << " angles " << angle << " load "
                                          << static_cast<int>(load) << " e " << eccentricity;
                                    // ASSERT stops at the first combination with a non-finite
                                    // value, and the label names it.
                                    ASSERT_EQ(nonFinite(r, 3, 3), 0) << label.str();
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // 6 methods × 5 φ × 3 water × 2 layer counts × 2 cohesions × 2 angles × 3 loads × 4
    // eccentricities = 8640 runs.
    EXPECT_EQ(sweeps, 6 * 5 * 3 * 2 * 2 * 2 * 3 * 4);
}

// Near 90° the exponential of the factors passes the double range: those cells have no value and
// stay out of the extremes.
TEST(RunSweep, CellsWithoutFiniteFactorsHaveNoValue) {
    // Widths 100 to 200 in steps of 50 and depths 0 to 200 in steps of 100 make 3 × 3 = 9 cells.
    for (const MethodCode method : test::kOlderMethods) {
        const SweepInputs s =
            test::inputsOf(method, Drainage::Drained, {"100", "200", "50", "0", "200", "100"},
                           "400", {{0, 1.0, 89.9, 1.8}});
        SweepResult r;
        std::vector<float> handed;
        // The listener records the rounded value RunSweep hands for each cell, through a pointer
        // set before the run.
        struct : CellListener {
            std::vector<float>* values;
            void cellReady(int, int, float rounded) override { values->push_back(rounded); }
        } listener;
        listener.values = &handed;
        RunSweep(s, r, &listener);
        // All nine handed values must be 0, so no cell had a value.
        EXPECT_EQ(handed, std::vector<float>(9, 0.0f)) << static_cast<int>(method);
        // QammMax stays at 0 and QammMin at 10000, so no cell moved either extreme.
        EXPECT_EQ(r.QammMax, 0.0f);
        EXPECT_EQ(r.QammMin, 10000.0f);
        // A cell without a value stores 0 in the factor grids, and the result's working Nq is 0 as
        // well.
        EXPECT_EQ(r.Grids.NqGrid.at(1, 1), 0.0f);
        EXPECT_EQ(r.Factors.Nq, 0.0);
    }
}

}  // namespace
}  // namespace terval
