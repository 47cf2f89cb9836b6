#include "engine/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/factor_table.h"
#include "model/table_size.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using test::busyInputs;
using test::inputsOf;
using test::Layer;
using test::Ranges;

const std::vector<Layer> kSand = {{0, 1.0, 30, 1.8}};
const std::vector<Layer> kClay = {{0, 5.0, 0, 1.8}};

// Records every cell handed over, with the width the cell was computed with.
struct Recorder : CellListener {
    explicit Recorder(const SweepResult& r) : result(r) {}
    void cellReady(int k, int n, float rounded) override {
        cells.push_back({k, n});
        values.push_back(rounded);
        widths.push_back(result.ReducedWidthsB[k]);
        EXPECT_EQ(result.Grids.QammGrid.at(k, n), rounded);
    }
    const SweepResult& result;
    std::vector<std::pair<int, int>> cells;
    std::vector<float> values;
    std::vector<float> widths;
};

TEST(RunSweep, EachCellUsesTheReducedWidthOfItsNominalWidth) {
    SweepInputs s = inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                             {"100", "250", "50", "100", "150", "50"}, "400", kSand);
    SweepResult r;
    s.EccentricityB = 0.10;
    Recorder rec(r);
    RunSweep(s, r, &rec);
    const std::vector<float> row = {0.8f, 1.3f, 1.8f, 2.3f};
    std::vector<float> expected = row;
    expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(rec.widths, expected);
}

// With eL = 299 cm the reduced length is 2 cm, shorter than every reduced width but the first:
// the strip's shape factors then take L′/B′, and no cell turns negative. With B′/L′ the sand
// without cohesion gave Sy = -9.2 and -19.2 and the cells -40.91 and -211.31.
TEST(RunSweep, ALengthShorterThanTheWidthGivesTheShapeFactorsTheShorterSideOverTheLonger) {
    SweepInputs s = inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                             {"100", "300", "100", "100", "100", "50"}, "600", {{0, 0.0, 30, 1.8}});
    SweepResult r;
    s.EccentricityB = 0.49;
    s.EccentricityL = 2.99;
    RunSweep(s, r);
    const float expected[] = {13.57f, 19.36f, 25.16f};  // the first, B′ = L′, as before
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r.Grids.QammGrid.at(k, 0), expected[k]) << k;
    EXPECT_EQ(r.Grids.SyGrid.at(1, 0), 0.996078432f);
    EXPECT_EQ(r.Grids.SyGrid.at(2, 0), 0.998019814f);
}

TEST(RunSweep, WidthsAreSummedInSinglePrecision) {
    SweepInputs s = inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                             {"10", "80", "10", "100", "100", "50"}, "400", kSand);
    SweepResult r;
    Recorder rec(r);
    RunSweep(s, r, &rec);
    ASSERT_EQ(rec.widths.size(), 8u);
    EXPECT_EQ(rec.widths[5], 0.6f);
    EXPECT_EQ(rec.widths[6], 0.7000000476837158f);  // not 0.7f
    EXPECT_EQ(rec.widths[7], 0.8000000715255737f);
}

struct ExtentCase {
    const char* name;
    Ranges ranges;
    int widths, depths;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const ExtentCase& c, std::ostream* os) { *os << c.name; }

class SweepExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(SweepExtent, FillsExactlyTheComputedCellsInOrder) {
    const ExtentCase& c = GetParam();
    SweepInputs s = inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained, c.ranges, "400", kSand);
    SweepResult r;
    Recorder rec(r);
    RunSweep(s, r, &rec);
    std::vector<std::pair<int, int>> order;
    for (int n = 0; n < c.depths; ++n) {
        for (int k = 0; k < c.widths; ++k) order.push_back({k, n});
    }
    EXPECT_EQ(rec.cells, order);
    for (int k = 0; k < kMaxWidths; ++k) {
        for (int n = 0; n < kMaxDepths; ++n) {
            const bool computed = k < c.widths && n < c.depths;
            EXPECT_EQ(r.Grids.QammGrid.at(k, n) > 0, computed) << k << " " << n;
            if (!computed) {
                ASSERT_EQ(r.Grids.NcGrid.at(k, n), 0.0f);
            }
        }
    }
    EXPECT_EQ(r.GridRows, computeTableSize(s).rows);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SweepExtent,
    ::testing::Values(
        ExtentCase{"OneCell", {"100", "100", "50", "100", "100", "50"}, 1, 1},
        // Column 260 stays empty; the depth 210 below Dmax is computed.
        ExtentCase{"FractionAboveHalf", {"100", "250", "40", "50", "200", "40"}, 4, 5},
        ExtentCase{"QuotientBelowWhole", {"10", "70", "10", "100", "100", "50"}, 7, 1},
        ExtentCase{"HalfToEven", {"100", "350", "100", "100", "100", "50"}, 3, 1},
        ExtentCase{"TableWindowCase", {"100", "300", "50", "50", "150", "50"}, 5, 3},
        // More than the grids hold: the sweep stops at their capacity.
        ExtentCase{"BeyondCapacity", {"1", "300", "1", "1", "300", "1"}, 201, 199}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunSweep, LastDepthBelowTheMaximum) {
    SweepInputs s = inputsOf(MethodCode::TerzaghiStrip, Drainage::Drained,
                             {"100", "100", "50", "50", "200", "40"}, "400", kSand);
    SweepResult r;
    RunSweep(s, r);
    EXPECT_NEAR(r.OverburdenByDepth[4], 1.8 * 2.1, 1e-6);
    EXPECT_EQ(r.OverburdenByDepth[5], 0.0);
}

struct RoundingCase {
    double gamma;   // with c = 0, D = 1 m and Fs = 1, Qamm = γ
    float qammMax;  // unrounded single
    float qammMin;
    float cell;  // two decimals, a half away from zero
};

TEST(RunSweep, ExtremesBeforeAndGridAfterTheTwoDecimalRounding) {
    const RoundingCase cases[] = {
        {12.345, 12.345f, 12.345f, 12.35f},
        {12.125, 12.125f, 12.125f, 12.13f},
        {7.5, 7.5f, 7.5f, 7.5f},
        {20000, 20000, 10000, 20000},  // every Qamm above 10000 leaves QammMin at 10000
    };
    for (const RoundingCase& c : cases) {
        SweepInputs s =
            inputsOf(MethodCode::TerzaghiSquare, Drainage::Undrained,
                     {"100", "100", "50", "100", "100", "50"}, "", {{0, 0.0, 0, c.gamma}}, 1);
        SweepResult r;
        RunSweep(s, r);
        EXPECT_EQ(r.QammMax, c.qammMax) << c.gamma;
        EXPECT_EQ(r.QammMin, c.qammMin) << c.gamma;
        EXPECT_EQ(r.Grids.QammGrid.at(0, 0), c.cell) << c.gamma;
    }
}

std::vector<const Grid*> gridsOf(const ResultGrids& g) {
    return {&g.QammGrid, &g.NcGrid,       &g.NqGrid,  &g.NyGrid,   &g.ScGrid, &g.SqGrid,
            &g.SyGrid,   &g.DcGrid,       &g.DqGrid,  &g.DyGrid,   &g.IcGrid, &g.IqGrid,
            &g.IyGrid,   &g.GcGrid,       &g.GqGrid,  &g.GyGrid,   &g.BcGrid, &g.BqGrid,
            &g.ByGrid,   &g.CohesionGrid, &g.PhiGrid, &g.GammaGrid};
}

TEST(RunSweep, TwoSweepsGiveIdenticalGrids) {
    SweepInputs s = busyInputs();
    SweepResult r;
    RunSweep(s, r);
    const SweepResult first = r;
    // The second run goes on from the factors the first left, as the windows' runs do.
    s.StartFactors = r.Factors;
    RunSweep(s, r);
    const auto a = gridsOf(first.Grids);
    const auto b = gridsOf(r.Grids);
    for (size_t g = 0; g < a.size(); ++g) {
        for (int k = 0; k < kMaxWidths; ++k) {
            for (int n = 0; n < kMaxDepths; ++n) ASSERT_EQ(a[g]->at(k, n), b[g]->at(k, n)) << g;
        }
    }
    EXPECT_EQ(first.OverburdenByDepth, r.OverburdenByDepth);
    EXPECT_EQ(first.QammMax, r.QammMax);
    EXPECT_EQ(first.QammMin, r.QammMin);
    EXPECT_GT(r.QammMin, 0);
}

struct KeepCase {
    MethodCode firstMethod;
    Drainage firstCheck;
    MethodCode method;
    Drainage check;
    std::vector<std::string> kept;
};

TEST(RunSweep, FactorsAMethodDoesNotComputeKeepTheirValues) {
    const KeepCase cases[] = {
        {MethodCode::BrinchHansen,
         Drainage::Drained,
         MethodCode::TerzaghiSquare,
         Drainage::Undrained,
         {"PassiveCoefficient", "Sq", "Sy", "Dc", "Dq", "Dy", "Ic", "Iq", "Iy", "Gc", "Gq", "Gy",
          "Bc", "Bq", "By"}},
        {MethodCode::Vesic,
         Drainage::Drained,
         MethodCode::Meyerhof,
         Drainage::Undrained,
         {"Sq", "Sy", "Dq", "Dy", "Iq", "Iy", "Gc", "Gq", "Gy", "Bc", "Bq", "By"}},
        {MethodCode::BrinchHansen,
         Drainage::Drained,
         MethodCode::BrinchHansen,
         Drainage::Undrained,
         {"PassiveCoefficient", "Sq", "Sy", "Dq", "Dy", "Iq", "Iy", "Gq", "Gy", "Bq", "By"}},
        {MethodCode::Meyerhof,
         Drainage::Drained,
         MethodCode::TerzaghiStrip,
         Drainage::Drained,
         {"PassiveCoefficient", "Dc", "Dq", "Dy", "Ic", "Iq", "Iy", "Gc", "Gq", "Gy", "Bc", "Bq",
          "By"}},
    };
    for (const KeepCase& c : cases) {
        SweepInputs s = busyInputs();
        s.Method = c.firstMethod;
        s.Check = c.firstCheck;
        s.LoadAngle = 10;
        SweepResult r;
        RunSweep(s, r);
        const SweepResult before = r;
        s.Method = c.method;
        s.Check = c.check;
        if (c.check == Drainage::Undrained) {
            s.Layers[0].LayerPhi = s.Layers[1].LayerPhi = s.Layers[2].LayerPhi = 0;
        }
        // The second run goes on from the factors the first left, as the windows' runs do.
        s.StartFactors = r.Factors;
        RunSweep(s, r);
        const auto kept = [&](const char* name) {
            return std::find(c.kept.begin(), c.kept.end(), name) != c.kept.end();
        };
        if (kept("PassiveCoefficient")) {
            EXPECT_EQ(r.Factors.PassiveCoefficient, before.Factors.PassiveCoefficient);
        }
        for (const FactorRow& row : kFactors) {
            if (!kept(row.name)) continue;
            EXPECT_EQ(r.Factors.*row.factor, before.Factors.*row.factor) << row.name;
            EXPECT_EQ((r.Grids.*row.grid).at(3, 2), single(before.Factors.*row.factor)) << row.name;
        }
    }
}

// One cell of each method and check: B = 200 cm, L = 400 cm, D = 100 cm, eB = 10 cm, eL = 20 cm,
// water table at 150 cm (inside the zone), Fs = 3. Drained: c = 1, φ = 30°, γ = 1.8; undrained:
// c = 5, φ = 0. The expected values were worked out apart from this program, straight from the
// formulas (for the strip, drained: Nq = 22.456, Nc = 37.162, Ny = 19.319, Sc = 1.1, Sy = 0.9,
// B′ = 1.8, q = 1.8, γ = 1.12075 over the zone, so Qamm = (40.879 + 40.420 + 17.538) / 3
// = 32.9456).
struct HandCase {
    MethodCode method;
    Drainage check;
    LoadOption load;
    float qamm;
    float cell;
};

// Eccentricities, the water table at 150 cm and the load, slope and tilt of a hand-checked cell.
void applyHandCaseConditions(const HandCase& c, SweepInputs& s) {
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    test::setWater(s, "150");
    s.Load = c.load;
    if (c.method == MethodCode::Meyerhof) s.LoadAngle = 10;
    if (c.method == MethodCode::BrinchHansen || c.method == MethodCode::Vesic) {
        s.LoadVertical = 100;
        s.LoadHorizontal = 10;
        s.BaseTiltAngle = 10;
        s.SlopeAngle = 5;
    }
}

TEST(RunSweep, OneCellOfEachMethodAgainstAHandCalculation) {
    const HandCase cases[] = {
        {MethodCode::TerzaghiStrip, Drainage::Drained, LoadOption::Vertical, 32.94559988979327f,
         32.95f},
        {MethodCode::TerzaghiSquare, Drainage::Drained, LoadOption::Vertical, 34.773547874108225f,
         34.77f},
        {MethodCode::TerzaghiCircular, Drainage::Drained, LoadOption::Vertical, 33.47445256308381f,
         33.47f},
        {MethodCode::Meyerhof, Drainage::Drained, LoadOption::InclinedL, 25.933310516959665f,
         25.93f},
        {MethodCode::BrinchHansen, Drainage::Drained, LoadOption::InclinedL, 17.3110444409641f,
         17.31f},
        {MethodCode::Vesic, Drainage::Drained, LoadOption::InclinedB, 20.40147331866532f, 20.40f},
        {MethodCode::TerzaghiStrip, Drainage::Undrained, LoadOption::Vertical, 11.049999999999999f,
         11.05f},
        {MethodCode::TerzaghiSquare, Drainage::Undrained, LoadOption::Vertical, 12.950000000000001f,
         12.95f},
        {MethodCode::TerzaghiCircular, Drainage::Undrained, LoadOption::Vertical,
         12.950000000000001f, 12.95f},
        {MethodCode::Meyerhof, Drainage::Undrained, LoadOption::InclinedL, 8.79015639635274f,
         8.79f},
        {MethodCode::BrinchHansen, Drainage::Undrained, LoadOption::InclinedL, 9.148512f, 9.15f},
        {MethodCode::Vesic, Drainage::Undrained, LoadOption::InclinedL, 9.31998f, 9.32f},
    };
    for (const HandCase& c : cases) {
        const bool drained = c.check == Drainage::Drained;
        SweepInputs s = inputsOf(c.method, c.check, {"200", "200", "50", "100", "100", "50"}, "400",
                                 {{0, drained ? 1.0 : 5.0, drained ? 30.0 : 0.0, 1.8}});
        SweepResult r;
        applyHandCaseConditions(c, s);
        RunSweep(s, r);
        EXPECT_EQ(r.QammMax, c.qamm) << static_cast<int>(c.method) << drained;
        EXPECT_EQ(r.Grids.QammGrid.at(0, 0), c.cell) << static_cast<int>(c.method) << drained;
    }
}

// The same cell in three layers, the foundation level on the first bottom (70 cm: 0.69999999f
// against 0.7 m): the zone is set by the layer below (φ 24°), reaches 48.6 cm into the third
// layer (drained; undrained it ends on the second bottom) and holds the water table at 150 cm.
// Expected values recomputed apart from this program, straight from the formulas, every single
// rounding included: drained c = 1.79882, φ = 26.8047, γ = 1.51231; q = 1.19.
TEST(RunSweep, OneCellOfEachMethodInLayeredSoil) {
    const HandCase cases[] = {
        {MethodCode::TerzaghiStrip, Drainage::Drained, LoadOption::Vertical, 29.726526260375977f,
         29.73f},
        {MethodCode::TerzaghiSquare, Drainage::Drained, LoadOption::Vertical, 32.6731071472168f,
         32.67f},
        {MethodCode::TerzaghiCircular, Drainage::Drained, LoadOption::Vertical, 31.659038543701172f,
         31.66f},
        {MethodCode::Meyerhof, Drainage::Drained, LoadOption::InclinedL, 22.54435920715332f,
         22.54f},
        {MethodCode::BrinchHansen, Drainage::Drained, LoadOption::InclinedL, 16.611494064331055f,
         16.61f},
        {MethodCode::Vesic, Drainage::Drained, LoadOption::InclinedB, 19.384611129760742f, 19.38f},
        {MethodCode::TerzaghiStrip, Drainage::Undrained, LoadOption::Vertical, 13.981666564941406f,
         13.98f},
        {MethodCode::TerzaghiSquare, Drainage::Undrained, LoadOption::Vertical, 16.4516658782959f,
         16.45f},
        {MethodCode::TerzaghiCircular, Drainage::Undrained, LoadOption::Vertical, 16.4516658782959f,
         16.45f},
        {MethodCode::Meyerhof, Drainage::Undrained, LoadOption::InclinedL, 10.753491401672363f,
         10.75f},
        {MethodCode::BrinchHansen, Drainage::Undrained, LoadOption::InclinedL, 11.098733f, 11.10f},
        {MethodCode::Vesic, Drainage::Undrained, LoadOption::InclinedL, 11.270201f, 11.27f},
    };
    for (const HandCase& c : cases) {
        const bool drained = c.check == Drainage::Drained;
        const std::vector<Layer> layers =
            drained
                ? std::vector<Layer>{{0.7, 1.0, 38, 1.7}, {1.6, 2.5, 24, 1.9}, {0, 0.5, 32, 2.0}}
                : std::vector<Layer>{{0.7, 3.0, 0, 1.7}, {1.6, 6.5, 0, 1.9}, {0, 4.5, 0, 2.0}};
        SweepInputs s =
            inputsOf(c.method, c.check, {"200", "200", "50", "70", "70", "50"}, "400", layers);
        SweepResult r;
        applyHandCaseConditions(c, s);
        RunSweep(s, r);
        const std::string label =
            std::to_string(static_cast<int>(c.method)) + (drained ? "D" : "U");
        EXPECT_EQ(r.QammMax, c.qamm) << label;
        EXPECT_EQ(r.Grids.QammGrid.at(0, 0), c.cell) << label;
        EXPECT_EQ(r.Grids.GammaGrid.at(0, 0), drained ? 1.51231050491333f : 1.788888931274414f)
            << label;
        EXPECT_EQ(r.OverburdenByDepth[0], 1.7 * 0.7f) << label;
    }
}

// Vesic and Brinch Hansen undrained, B 2 m, L 3 m, D 1 m, cu 4 t/m2 down to 1.5 m, then 6: over
// the zone from 1 to 2 m c = 5; γ 1.9 (q = 1.9), V 100 t, H parallel to B, m = (2 + 2/3) /
// (1 + 2/3) = 1.6, Fs 3. By hand, Qamm = (5.14 c (1 + Sc + Dc − Ic) + q) / 3 with Dc = 0.4 · 0.5:
//   vertical, Sc = 0.2 · 2/3, Ic = 0: 12.06 t/m2;
//   inclined, Sc = 0, Ic = 1.6 H / (6 · 5 · 5.14): 10.91 t/m2 at H = 0.01 t, 10.74 at 2 t and
//   10.02 at 10 t.
// The multiplicative Ic = 1 − 1.6 H / 154.2 gave 2.35, 2.52 and 3.24: 80 % of the capacity lost to
// any H at all, and regained as H grew.
TEST(RunSweep, UndrainedInclinedLoadSubtractsTheAdditiveInclinationFactor) {
    const struct {
        MethodCode method;
        LoadOption load;
        double horizontal;
        float qamm;
        float cell;
    } cases[] = {
        {MethodCode::Vesic, LoadOption::Vertical, 0, 12.055555f, 12.06f},
        {MethodCode::Vesic, LoadOption::InclinedB, 0.01, 10.912444f, 10.91f},
        {MethodCode::Vesic, LoadOption::InclinedB, 2, 10.735556f, 10.74f},
        {MethodCode::Vesic, LoadOption::InclinedB, 10, 10.024445f, 10.02f},
        {MethodCode::BrinchHansen, LoadOption::Vertical, 0, 12.055555f, 12.06f},
        {MethodCode::BrinchHansen, LoadOption::InclinedL, 0.01, 10.912444f, 10.91f},
        {MethodCode::BrinchHansen, LoadOption::InclinedL, 10, 10.024445f, 10.02f},
    };
    for (const auto& c : cases) {
        SweepInputs s =
            inputsOf(c.method, Drainage::Undrained, {"200", "200", "50", "100", "100", "50"}, "300",
                     {{1.5, 4, 0, 1.9}, {0, 6, 0, 1.9}});
        SweepResult r;
        s.Load = c.load;
        s.LoadVertical = 100;
        s.LoadHorizontal = c.horizontal;
        RunSweep(s, r);
        const std::string label =
            std::to_string(static_cast<int>(c.method)) + " H " + std::to_string(c.horizontal);
        EXPECT_EQ(r.QammMax, c.qamm) << label;
        EXPECT_EQ(r.Grids.QammGrid.at(0, 0), c.cell) << label;
    }
}

}  // namespace
}  // namespace terval
