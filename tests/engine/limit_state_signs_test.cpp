// Signed actions, the base's uplift, the footing's inertia and the sliding choices, on the
// check's sweep and on one cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "check_fixtures.h"
#include "engine/limit_state/cell_check.h"
#include "engine/limit_state/check_sweep.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using testing::factorsOf;

// Hand values carried to 16 digits leave room for the last bits of tan and atan.
constexpr double kByHand = 1e-12;

// A 2 x 2 m Vesic pad (square plan: B = L = 2 m) at one depth, on one drained layer of φ' 30°.
SweepInputs padAt(const std::string& depthCm) {
    return test::inputsOf(MethodCode::Vesic, Drainage::Drained,
                          {"200", "200", "50", depthCm, depthCm, "50"}, "200", {{0, 0, 30, 1.9}});
}

CharacteristicActions rows(ActionValues g1, ActionValues g2, ActionValues q, ActionValues e) {
    CharacteristicActions a;
    a[ActionRow::PermanentStructural] = g1;
    a[ActionRow::PermanentNonStructural] = g2;
    a[ActionRow::Variable] = q;
    a[ActionRow::Seismic] = e;
    return a;
}

LimitStateSettings seismicRun(const CharacteristicActions& actions, double kh) {
    LimitStateSettings s;
    s.factors = factorsOf(LimitStateCombination::Ntc2018Seismic);
    s.seismic = true;
    s.kh = kh;
    s.actions = actions;
    return s;
}

// g1=500; g2=120; q=200; e=-150,90,±140 in the SLV combination (NTC 2018 eq. 2.5.5, ψ2 0.3) at
// B 2 m, D 1 m, γf 20 kN/m3, kh 0.1:
//   Wk = 20 × 1 × 2 × 2 = 80 kN
//   Nd = (500 + 80) + 120 + 0.3 × 200 − 150 = 610 kN      (E pulls the base up)
//   MB,d = ±140 kNm: eB = ±140 / 610 = ±0.2295081967 m
//   B' = 2 − 2 |eB| = 1.540983607 m, whichever side the load moves to
//   Hd = |90| + kh Wk = 90 + 0.1 × 80 = 98 kN
TEST(SignedActions, SeismicUpliftOfTheRowEWorkedByHand) {
    for (const double mB : {140.0, -140.0}) {
        SCOPED_TRACE(mB);
        const LimitStateSettings s = seismicRun(
            rows({500, 0, 0, 0}, {120, 0, 0, 0}, {200, 0, 0, 0}, {-150, 90, mB, 0}), 0.1);
        const LimitStateResult r = runLimitStateCheck(padAt("100"), s);
        ASSERT_EQ(r.widths, 1);
        ASSERT_EQ(r.depths, 1);
        const LimitStateCell& cell = r.cell(0, 0);
        ASSERT_TRUE(cell.actions);
        EXPECT_EQ(cell.actions->weight, 80);
        EXPECT_EQ(cell.actions->vertical, 610);
        EXPECT_EQ(cell.actions->eccentricityB, mB / 610);
        EXPECT_EQ(cell.reducedWidth, static_cast<float>(2 - 2 * (140.0 / 610)));
        EXPECT_EQ(cell.actions->inertia, 8);
        EXPECT_EQ(cell.actions->horizontal, 98);
        EXPECT_TRUE(cell.eccentricityPasses);  // 0.2295 ≤ B/3
    }
}

// G's moment against Q's: NTC 2018 MB,d = 1.3 × 100 + 1.5 × (−60) = 40 kNm, so the variable
// action brings the resultant back towards the centre.
TEST(SignedActions, MomentsOfOppositeSignsCancel) {
    LimitStateSettings s;
    s.factors = factorsOf(LimitStateCombination::Ntc2018);
    s.actions = rows({500, 0, 100, 0}, {}, {0, 0, -60, 0}, {});
    const std::optional<CellDesignActions> d = designActionsOf(*s.actions, s, 0, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->momentB, 40);
    EXPECT_EQ(d->eccentricityB, 40.0 / 650);
}

// Nd ≤ 0 fails the cell before any other check ("sollevamento"), with no Nd / Rd: a pull of
// 400 kN on G1 against Wk = 80 kN leaves Nd = 1.3 × (−400 + 80) = −416 kN.
TEST(SignedActions, ANegativeNdLiftsTheBase) {
    LimitStateSettings s;
    s.factors = factorsOf(LimitStateCombination::Ntc2018);
    s.actions = rows({-400, 50, 0, 0}, {}, {}, {});
    const LimitStateCell cell = runLimitStateCheck(padAt("100"), s).cell(0, 0);
    EXPECT_EQ(cell.actions->vertical, -416);
    EXPECT_EQ(cell.verdict, Verdict::FailsUplift);
    EXPECT_FALSE(cell.utilisation);
    // Nfav < 0 presses nothing against the soil: Rh,d = 0.
    EXPECT_EQ(cell.slidingResistance, 0.0);
}

// The pad: 2 x 2 m at D 1.5 m, water at ground level, G1 = 100 kN with H = 100 kN,
// factors 1 but γR,h 1.1, δd = φ'd = 30°, γf 20 kN/m3:
//   Wk = 20 × 1.5 × 4 = 120 kN
//   U = γw × 1.5 × 4 = 9.80665 × 6 = 58.8399 kN
//   Nfav = 100 + 120 − 58.8399 = 161.1601 kN, Nd the same
//   Rh,d = 161.1601 × tan 30° / 1.1 = 84.58711556147908 kN: Hd / Rh,d = 1.182213146 fails,
// where without the uplift Rh,d = 220 tan 30° / 1.1 = 115.4700538379251 kN passed at 0.866.
TEST(Uplift, TheWaterUnderTheBaseLightensTheFootingWorkedByHand) {
    LimitStateSettings s;
    s.factors = PartialFactors{};
    s.factors.gammaRSliding = 1.1;
    s.actions = rows({100, 100, 0, 0}, {}, {}, {});
    SweepInputs in = padAt("150");
    test::setWater(in, "0");
    const LimitStateCell wet = runLimitStateCheck(in, s).cell(0, 0);
    EXPECT_EQ(wet.actions->weight, 120);
    EXPECT_DOUBLE_EQ(wet.actions->uplift, 58.8399);
    EXPECT_DOUBLE_EQ(wet.actions->favourable, 161.1601);
    EXPECT_DOUBLE_EQ(wet.actions->vertical, 161.1601);
    EXPECT_NEAR(*wet.slidingResistance, 84.58711556147908, kByHand);
    EXPECT_FALSE(wet.slidingPasses);

    test::setWater(in, "");
    const LimitStateCell dry = runLimitStateCheck(in, s).cell(0, 0);
    EXPECT_EQ(dry.actions->uplift, 0);
    EXPECT_NEAR(*dry.slidingResistance, 115.4700538379251, kByHand);
    EXPECT_TRUE(dry.slidingPasses);

    // Water at 1 m: only the lowest 0.5 m displaces it, U = 9.80665 × 0.5 × 4 = 19.6133 kN.
    test::setWater(in, "100");
    EXPECT_DOUBLE_EQ(runLimitStateCheck(in, s).cell(0, 0).actions->uplift, 19.6133);
}

// δd by its rule (EN 1997-1 §6.5.3 (10)), on a base layer of φ'd 30° and φ'cv,k 28°, γφ' 1.25:
// φ'cv,d = atan(tan 28° / 1.25) = 23.043326638128466°; 2/3 φ'd = 20°.
struct FrictionCase {
    const char* name;
    BaseFriction rule;
    double fraction;
    double delta;
};
void PrintTo(const FrictionCase& c, std::ostream* os) { *os << c.name; }

class FrictionRule : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FrictionRule, DeltaOfTheBaseLayer) {
    const FrictionCase& c = GetParam();
    SlidingSettings s;
    s.friction = c.rule;
    s.fraction = c.fraction;
    s.criticalAngle[2] = 28;
    EXPECT_NEAR(baseFrictionOf(s, 30, 2, 1.25), c.delta, kByHand);
}

INSTANTIATE_TEST_SUITE_P(
    Sliding, FrictionRule,
    ::testing::Values(FrictionCase{"Peak", BaseFriction::Peak, 1, 30},
                      FrictionCase{"CriticalState", BaseFriction::CriticalState, 1,
                                   23.043326638128466},
                      FrictionCase{"TwoThirds", BaseFriction::Fraction, 2.0 / 3, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// The rule reaches the cell: φ'cv,k 28° of the only layer at γφ' 1 gives δd = 28° exactly.
TEST(FrictionRule, TheSweepReadsTheLayerAtTheBase) {
    LimitStateSettings s;
    s.factors = PartialFactors{};
    s.actions = rows({100, 10, 0, 0}, {}, {}, {});
    s.sliding.friction = BaseFriction::CriticalState;
    s.sliding.criticalAngle[0] = 28;
    EXPECT_NEAR(runLimitStateCheck(padAt("100"), s).cell(0, 0).baseFriction, 28, kByHand);
}

// Undrained, A' cu,d / γR,h = 4 × 50 / 1 = 200 kN; with water or air at the interface at most
// 0.4 Nfav = 0.4 × 300 = 120 kN (EN 1997-1 §6.5.3 (12)); drained the limit does not apply.
TEST(InterfaceWater, BoundsTheUndrainedResistance) {
    EXPECT_EQ(slidingResistance(Drainage::Undrained, 300, 0, 4, 50, 1, false), 200);
    EXPECT_EQ(slidingResistance(Drainage::Undrained, 300, 0, 4, 50, 1, true), 120);
    EXPECT_EQ(slidingResistance(Drainage::Undrained, 600, 0, 4, 50, 1, true), 200);
    EXPECT_EQ(slidingResistance(Drainage::Drained, 300, 0, 4, 50, 1, true), 0);
}

}  // namespace
}  // namespace terval
