#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/settlement/cell_settlement.h"
#include "engine/settlement/settlement_sweep.h"
#include "model/method_table.h"

namespace terval {
namespace {

using namespace settlement;

constexpr double g = 9.80665;

std::array<SoilLayer, kMaxLayers> layersOf(std::initializer_list<SoilLayer> given) {
    std::array<SoilLayer, kMaxLayers> layers{};
    int i = 0;
    for (const SoilLayer& l : given) layers[i++] = l;
    return layers;
}

// Closed forms by hand: strip (2θ + sin 2θ)/π with θ = atan(B/2z); circle 1 − (1 + (R/z)²)^−1.5.
// The 3 x 3 m square is the four corners of 1.5 x 1.5 m (Newmark's corner formula).
struct StressCase {
    const char* name;
    FootingPlan footing;
    double z, expected;
};
TEST(Settlement, BoussinesqStressUnderTheCentre) {
    const StressCase cases[] = {
        // q 50 kPa: 43.1 kPa at 1 m, 16.8 kPa at 3 m.
        {"square 3 m, 1 m", footingPlanOf(MethodCode::TerzaghiSquare, 3, 0), 1, 43.133669 / 50},
        {"square 3 m, 3 m", footingPlanOf(MethodCode::TerzaghiSquare, 3, 0), 3, 16.805379 / 50},
        // θ = π/4: (π/2 + 1)/π; θ = atan 0.5, sin 2θ = 0.8: (2·0.463648 + 0.8)/π.
        {"strip 2 m, 1 m", footingPlanOf(MethodCode::TerzaghiStrip, 2, 0), 1, 0.8183099},
        {"strip 2 m, 2 m", footingPlanOf(MethodCode::TerzaghiStrip, 2, 0), 2, 0.5498151},
        // 1 − 2^−1.5; 1 − 1.25^−1.5.
        {"circle 2 m, 1 m", footingPlanOf(MethodCode::TerzaghiCircular, 2, 0), 1, 0.6464466},
        {"circle 2 m, 2 m", footingPlanOf(MethodCode::TerzaghiCircular, 2, 0), 2, 0.2844582},
        {"at the base", footingPlanOf(MethodCode::Vesic, 2, 5), 0, 1},
    };
    for (const StressCase& c : cases)
        EXPECT_NEAR(stressRatio(c.footing, c.z), c.expected, 1e-6) << c.name;
}

// ∫ Δσz/q dz against Simpson's rule on 200000 steps of the stress itself (python).
TEST(Settlement, StressIntegralIsTheStressSummedOverDepth) {
    const StressCase cases[] = {
        {"rectangle 3 x 5.4 m, 0-1 m", footingPlanOf(MethodCode::Meyerhof, 3, 5.4), 1, 0.97427819},
        {"strip 2.4 m, 0-1 m", footingPlanOf(MethodCode::TerzaghiStrip, 2.4, 0), 1, 0.96058536},
        {"circle 2.2 m, 0-1 m", footingPlanOf(MethodCode::TerzaghiCircular, 2.2, 0), 1, 0.89945904},
    };
    for (const StressCase& c : cases)
        EXPECT_NEAR(stressIntegral(c.footing, c.z) - stressIntegral(c.footing, 0), c.expected, 1e-7)
            << c.name;
    // 0.5 to 7 m: 2.85361189, 2.97665102, 1.45304461.
    const double deeper[] = {2.85361189, 2.97665102, 1.45304461};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(stressIntegral(cases[i].footing, 7) - stressIntegral(cases[i].footing, 0.5),
                    deeper[i], 1e-7)
            << cases[i].name;
}

// A flexible 3 x 3 m footing at the surface, q 50 kPa, on 10 m of clay (E 15 MPa, ν 0.5) over
// rock: F1 = 0.467 at H/B′ = 10/1.5 = 6.67 (F2 does not count at ν 0.5), so
// s_el = 4·50·1.5·(1 − 0.25)/15000·0.46701 = 7.005 mm. With Eed 5 MPa, s_oed = 50·∫Δσz/q dz/5000
// = 29.421 mm (Simpson, 200000 steps).
TEST(Settlement, FlexibleSquareOnClayOverRock) {
    EXPECT_NEAR(steinbrennerFactors(1.5, 1.5, 10).f1, 0.467006, 1e-6);
    const auto layers = layersOf({{10, 0, 0, 1.9}, {kUnbounded, 0, 0, 2.5}});
    const SoilProfile soil{2, &layers, kUnbounded};
    const GroundStress stress(soil);
    const std::array<SettlementLayerModuli, kMaxLayers> moduli{{{15, 0.5, 5}, {1e6, 0.3, 1e6}}};
    const Settlements s = settlementsOf(footingPlanOf(MethodCode::TerzaghiSquare, 3, 0), 50, 0, 10,
                                        {soil, &stress, &moduli});
    EXPECT_NEAR(s.elastic * 1000, 7.005095, 1e-5);
    EXPECT_NEAR(s.oedometric * 1000, 29.421369, 1e-5);
    // The rock below adds next to nothing: the zone through it settles as the clay alone.
    const Settlements deeper = settlementsOf(footingPlanOf(MethodCode::TerzaghiSquare, 3, 0), 50, 0,
                                             30, {soil, &stress, &moduli});
    EXPECT_NEAR(deeper.elastic * 1000, 7.005095, 1e-3);
}

// Steinbrenner over 5 m of one layer (E 10 MPa, ν 0.3), q_net 100 kPa, B = 2 m; by hand:
// strip as a = 1, b = 1000: F1 0.518544, F2 0.157080, I = F1 + (0.4/0.7)·F2 = 0.608304,
// s_el = 4·100·1·0.91/10000·I = 22.1423 mm; circle as the square of equal area, a = b = √π/2 =
// 0.886227: F1 0.450550, F2 0.027354 at N = 5.641896, s_el = 15.0384 mm.
TEST(Settlement, ElasticSettlementOfStripAndCircle) {
    const auto layers = layersOf({{kUnbounded, 0, 0, 2}});
    const SoilProfile soil{1, &layers, kUnbounded};
    const GroundStress stress(soil);
    const std::array<SettlementLayerModuli, kMaxLayers> moduli{{{10, 0.3, 13.46}}};
    const struct {
        MethodCode method;
        double expectedMm;
    } cases[] = {{MethodCode::TerzaghiStrip, 22.142280}, {MethodCode::TerzaghiCircular, 15.038383}};
    for (const auto& c : cases) {
        const Settlements s =
            settlementsOf(footingPlanOf(c.method, 2, 0), 100, 0, 5, {soil, &stress, &moduli});
        EXPECT_NEAR(s.elastic * 1000, c.expectedMm, 1e-5) << static_cast<int>(c.method);
    }
}

// A 2 x 2 m square at D = 1 m, q_net 100 kPa, one layer of 2 t/m3, ratio 0.2; bisection in python
// of 100·Δσz(z)/q = 0.2·σ'v0(1 + z).
TEST(Settlement, InfluenceDepthWithAndWithoutWater) {
    struct Case {
        const char* name;
        double water;
        double expected;
    } cases[] = {
        {"dry: σ'v0 = 19.613 kPa/m", kUnbounded, 3.16499022},
        {"water at ground level: 9.807 kPa/m", 0, 4.15128299},
        {"water at 2 m, inside the zone", 2, 3.61299386},
    };
    const auto layers = layersOf({{kUnbounded, 0, 0, 2}});
    const FootingPlan square = footingPlanOf(MethodCode::TerzaghiSquare, 2, 0);
    for (const Case& c : cases) {
        const GroundStress stress(SoilProfile{1, &layers, c.water});
        const std::optional<double> z = influenceDepth(square, 100, 1, 0.2, stress);
        ASSERT_TRUE(z) << c.name;
        EXPECT_NEAR(*z, c.expected, 1e-5) << c.name;
        // A neighbour's zone as the starting guess, above or below, finds the same depth.
        for (double guess : {0.01, 3.0, 4.2, 50.0})
            EXPECT_NEAR(*influenceDepth(square, 100, 1, 0.2, stress, guess), c.expected, 1e-5)
                << c.name << " from " << guess;
    }
    // A net pressure within the ratio at the base settles nothing; weightless ground never ends.
    const GroundStress dry(SoilProfile{1, &layers, kUnbounded});
    EXPECT_EQ(influenceDepth(square, 3, 1, 0.2, dry), 0.0);  // 3 < 0.2·19.6 kPa
    const auto weightless = layersOf({{kUnbounded, 0, 0, 0}});
    EXPECT_FALSE(influenceDepth(square, 100, 1, 0.2, GroundStress({1, &weightless, kUnbounded})));
}

// The 2 x 2 m square at D = 1 m under q = 150 kPa: layer 1 to 2.5 m (1.9 t/m3, E 10 MPa, ν 0.3,
// Eed from E and ν 13.4615 MPa), layer 2 (2.0 t/m3, E 30, ν 0.25, Eed 40), water at 2 m.
// By hand (python: bisection, Simpson, Steinbrenner by layer): q0 = 1.9·9.80665 = 18.6326 kPa,
// q_net 131.3674, z_I 4.117769 m, s_oed 13.6286 mm, s_el 15.4230 mm, k = 150/0.0136286 =
// 11006.25 kN/m3, q_s = 18.6326 + 131.3674·25/15.4230 = 231.5734 kPa.
class LayeredCell : public ::testing::Test {
  protected:
    std::array<SoilLayer, kMaxLayers> layers = layersOf({{2.5, 0, 0, 1.9}, {kUnbounded, 0, 0, 2}});
    SoilProfile soil{2, &layers, 2};
    GroundStress stress{soil};
    SettlementSettings settings;
    FootingPlan square = footingPlanOf(MethodCode::TerzaghiSquare, 2, 0);

    void SetUp() override {
        settings.layers[0] = {10, 0.3, 10 * 0.7 / (1.3 * 0.4)};
        settings.layers[1] = {30, 0.25, 40};
    }
    SettlementCell cell(double q, double qamm) {
        return computeSettlementCell(square, q, 1.9 * g, qamm, 1, {soil, &stress, &settings.layers},
                                     settings);
    }
};

TEST_F(LayeredCell, SettlementGovernsBelowTheTablesQamm) {
    const SettlementCell c = cell(150, 300);
    ASSERT_TRUE(c.hasValue);
    EXPECT_NEAR(c.qNetKpa, 131.367365, 1e-6);
    EXPECT_NEAR(c.influenceDepthM, 4.117769, 1e-5);
    EXPECT_NEAR(c.oedometricMm, 13.628618, 1e-5);
    EXPECT_NEAR(c.elasticMm, 15.422997, 1e-5);
    ASSERT_TRUE(c.subgradeKnM3 && c.qSettlementKpa);
    EXPECT_NEAR(*c.subgradeKnM3, 11006.25, 0.01);
    EXPECT_NEAR(*c.qSettlementKpa, 231.573356, 1e-5);
    EXPECT_EQ(c.qAllowableKpa, *c.qSettlementKpa);
    EXPECT_EQ(c.governs, SettlementGoverns::Settlement);
}

TEST_F(LayeredCell, BearingGovernsBelowTheSettlementsPressure) {
    const SettlementCell c = cell(150, 200);
    ASSERT_TRUE(c.hasValue);
    EXPECT_NEAR(*c.qSettlementKpa, 231.573356, 1e-5);
    EXPECT_EQ(c.qAllowableKpa, 200);
    EXPECT_EQ(c.governs, SettlementGoverns::Bearing);
}

TEST_F(LayeredCell, NoNetPressureNoSettlement) {
    const SettlementCell c = cell(15, 15);  // q < q0 = 18.63 kPa
    ASSERT_TRUE(c.hasValue);
    EXPECT_EQ(c.oedometricMm, 0);
    EXPECT_EQ(c.elasticMm, 0);
    EXPECT_FALSE(c.subgradeKnM3);
    EXPECT_FALSE(c.qSettlementKpa);
    EXPECT_EQ(c.qAllowableKpa, 15);
    EXPECT_EQ(c.governs, SettlementGoverns::Bearing);
}

TEST_F(LayeredCell, NonFiniteValuesLeaveTheCellEmpty) {
    settings.layers[0].oedometricMpa = 0;  // a modulus the entry rules refuse
    EXPECT_FALSE(cell(150, 300).hasValue);
    settings.layers[0].oedometricMpa = 13;
    EXPECT_FALSE(cell(std::nan(""), 300).hasValue);
    EXPECT_FALSE(cell(HUGE_VAL, 300).hasValue);
}

// Two widths at one depth, the second without a Qamm: q = (N + γf·D·A)/A with the actions.
TEST(SettlementSweep, FollowsTheTablesCellsAndPressure) {
    SweepInputs in;
    in.Method = MethodCode::Meyerhof;
    in.LengthL = 4;
    in.LayerCount = 1;
    in.Layers[0] = {kUnbounded, 0, 30, 1.8};
    SweepResult sweep;
    sweep.Widths = 2;
    sweep.Depths = 1;
    sweep.WidthsB[0] = 2;
    sweep.WidthsB[1] = 3;
    sweep.DepthsD[0] = 1;
    sweep.OverburdenByDepth[0] = 1.8;
    sweep.Grids.resetQamm(2, 1);
    sweep.Grids.setQamm(0, 0, 25.5f);
    SettlementSettings settings;
    settings.layers[0] = {20, 0.3, 27};

    SettlementResult r = runSettlements(in, sweep, settings);
    ASSERT_EQ(r.cells.size(), 2u);
    EXPECT_TRUE(r.cell(0, 0).hasValue);
    EXPECT_FALSE(r.cell(1, 0).hasValue);
    EXPECT_DOUBLE_EQ(r.cell(0, 0).qKpa, 25.5 * g);
    EXPECT_DOUBLE_EQ(r.cell(0, 0).q0Kpa, 1.8 * g);

    settings.pressure = ServicePressure::Actions;
    settings.actionKn = 800;  // A = 2 x 4 m: (800 + 20·1·8)/8 = 120 kPa
    runSettlements(in, sweep, settings, r);
    EXPECT_DOUBLE_EQ(r.cell(0, 0).qKpa, 120);
    EXPECT_FALSE(r.cell(1, 0).hasValue);

    in.LengthL = 0;  // a rectangle without its length has no plan
    runSettlements(in, sweep, settings, r);
    EXPECT_FALSE(r.cell(0, 0).hasValue);
}

TEST(SettlementSweep, PlanAreaByShape) {
    // B x L, B², πB²/4, B per metre.
    EXPECT_DOUBLE_EQ(footingPlanOf(MethodCode::Vesic, 2, 5).area(), 10);
    EXPECT_DOUBLE_EQ(footingPlanOf(MethodCode::TerzaghiSquare, 2, 5).area(), 4);
    EXPECT_DOUBLE_EQ(footingPlanOf(MethodCode::TerzaghiCircular, 2, 5).area(), std::numbers::pi);
    EXPECT_DOUBLE_EQ(footingPlanOf(MethodCode::TerzaghiStrip, 2, 5).area(), 2);
    EXPECT_DOUBLE_EQ(actionsPressureKpa(100, 20, 1.5, 2), 80);  // (100 + 20·1.5·2)/2
}

}  // namespace
}  // namespace terval
