#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "check_fixtures.h"
#include "common/number_math.h"
#include "engine/limit_state/cell_check.h"
#include "model/method_table.h"

namespace terval {
namespace {

using testing::factorsOf;
using testing::verticals;

// Transcendental values are checked against a hand calculation carried to 16 digits in double;
// 1e-12 leaves room for the last bits of tan, atan, acos and pow.
constexpr double kTranscendental = 1e-12;

// --- Combinations ------------------------------------------------------------------------------

struct CombinationRow {
    const char* name;
    PartialFactors factors;
    bool seismic;
};

// γG1, γG2, γQ, γφ', γc', γcu, γR, γG2,fav, γR,h
TEST(LimitStateCombinations, TheTableAsWritten) {
    const std::vector<CombinationRow> expected = {
        {"ntc2018", {1.3, 1.5, 1.5, 1.0, 1.0, 1.0, 2.3, 0.8, 1.1}, false},
        // NTC 2018 eq. 2.5.5: every action at 1, a favourable G2 too.
        {"ntc2018-seismic", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.3, 1.0, 1.1}, true},
        {"ec7-da1", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false},
        {"ec7-da1-1", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, false},
        {"ec7-da1-2", {1.0, 1.0, 1.3, 1.25, 1.25, 1.4, 1.0, 1.0, 1.0}, false},
        {"ec7-da2", {1.35, 1.35, 1.5, 1.0, 1.0, 1.0, 1.4, 1.0, 1.1}, false},
        {"ec7-da3", {1.35, 1.35, 1.5, 1.25, 1.25, 1.4, 1.0, 1.0, 1.0}, false},
        {"custom", {1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
    };
    const auto table = limitStateCombinations();
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CombinationInfo& info = table[i];
        EXPECT_EQ(std::string(info.name), expected[i].name);
        EXPECT_EQ(info.factors, expected[i].factors) << info.name;
        EXPECT_EQ(info.seismic, expected[i].seismic) << info.name;
        EXPECT_EQ(info.userTyped, info.id == LimitStateCombination::Custom) << info.name;
        EXPECT_EQ(combinationByName(info.name), info.id);
        EXPECT_EQ(&combinationInfoOf(info.id), &info);
    }
}

TEST(LimitStateCombinations, Da1RunsBothOfItsCombinations) {
    const auto runs = combinationRuns(LimitStateCombination::Ec7Da1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], LimitStateCombination::Ec7Da1Comb1);
    EXPECT_EQ(runs[1], LimitStateCombination::Ec7Da1Comb2);
    const auto single = combinationRuns(LimitStateCombination::Ec7Da2);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], LimitStateCombination::Ec7Da2);
}

TEST(LimitStateCombinations, UnknownNamesAndCustomFactors) {
    for (const char* name : {"", "NTC2018", "ntc2018 ", "ec7-da1-3"}) {
        EXPECT_FALSE(combinationByName(name).has_value()) << '"' << name << '"';
    }
    const PartialFactors typed{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 0.9, 1.05};
    EXPECT_EQ(factorsInUse(LimitStateCombination::Custom, typed), typed);
    EXPECT_EQ(factorsInUse(LimitStateCombination::Ec7Da2, typed),
              combinationInfoOf(LimitStateCombination::Ec7Da2).factors);
}

TEST(LimitStateCombinations, KhOnlyInTheSeismicCheck) {
    const PartialFactors typed{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 0.9, 1.05};
    LimitStateSettings shared;
    shared.actions = verticals(10, 20, 30);
    const LimitStateSettings seismic =
        limitStateSettingsOf(LimitStateCombination::Ntc2018Seismic, typed, 0.2, shared);
    EXPECT_EQ(seismic.kh, 0.2);
    EXPECT_TRUE(seismic.seismic);
    EXPECT_EQ(seismic.factors, combinationInfoOf(LimitStateCombination::Ntc2018Seismic).factors);
    EXPECT_EQ((*seismic.actions)[ActionRow::Variable][ActionComponent::Vertical], 30);
    const LimitStateSettings custom =
        limitStateSettingsOf(LimitStateCombination::Custom, typed, 0.2, LimitStateSettings{});
    EXPECT_EQ(custom.kh, 0);
    EXPECT_FALSE(custom.seismic);
    EXPECT_EQ(custom.factors, typed);
    EXPECT_FALSE(custom.actions);
}

// --- Design soil -------------------------------------------------------------------------------

TEST(DesignSoil, Ec7Da1Comb2DividesTheTangentAndTheCohesion) {
    const SoilLayer k{2.5, 2.0, 30, 1.9};
    const SoilLayer d =
        designLayer(k, factorsOf(LimitStateCombination::Ec7Da1Comb2), Drainage::Drained);
    // atan(tan 30° / 1.25) = atan(0.46188021535170) = 24.7912808971449°
    EXPECT_NEAR(d.LayerPhi, 24.79128089714489, kTranscendental);
    EXPECT_DOUBLE_EQ(d.LayerCohesion, 1.6);
    EXPECT_EQ(d.LayerGamma, 1.9);
    EXPECT_EQ(d.LayerBottom, 2.5);
}

TEST(DesignSoil, UndrainedCheckDividesTheUndrainedStrengthOnly) {
    const SoilLayer k{1.0, 5.0, 30, 1.8};
    const SoilLayer d =
        designLayer(k, factorsOf(LimitStateCombination::Ec7Da3), Drainage::Undrained);
    EXPECT_DOUBLE_EQ(d.LayerCohesion, 5.0 / 1.4);
    EXPECT_EQ(d.LayerPhi, 30);
    EXPECT_EQ(d.LayerGamma, 1.8);
}

// Factors of 1 must hand the sweep the very soil of the Qamm table, or ntc2018's qlim would not be
// the Qamm formula's value.
TEST(DesignSoil, UnitMaterialFactorsKeepEveryLayerToTheBit) {
    std::array<SoilLayer, kMaxLayers> k{};
    k[0] = {0.7, 1.234567, 28.3, 1.85};
    k[1] = {kUnbounded, 0.1, 33.33, 2.05};
    k[2] = {9, 9, 9, 9};  // beyond the count
    for (Drainage check : {Drainage::Drained, Drainage::Undrained}) {
        const auto d = designLayers(k, 2, factorsOf(LimitStateCombination::Ntc2018), check);
        for (int i = 0; i < kMaxLayers; ++i) {
            EXPECT_EQ(d[i].LayerBottom, k[i].LayerBottom);
            EXPECT_EQ(d[i].LayerCohesion, k[i].LayerCohesion);
            EXPECT_EQ(d[i].LayerPhi, k[i].LayerPhi);
            EXPECT_EQ(d[i].LayerGamma, k[i].LayerGamma);
        }
    }
}

TEST(DesignSoil, OnlyTheLayersInUseAreFactored) {
    std::array<SoilLayer, kMaxLayers> k{};
    k[0] = {1, 2.5, 35, 1.7};
    k[1] = {kUnbounded, 2.5, 35, 1.7};
    const auto d = designLayers(k, 1, factorsOf(LimitStateCombination::Ec7Da3), Drainage::Drained);
    EXPECT_DOUBLE_EQ(d[0].LayerCohesion, 2.0);
    EXPECT_NEAR(d[0].LayerPhi, 29.25606764096003, kTranscendental);
    EXPECT_EQ(d[1].LayerCohesion, 2.5);
    EXPECT_EQ(d[1].LayerPhi, 35);
}

// --- Kinematic factors -------------------------------------------------------------------------

struct KinematicCase {
    const char* name;
    double kh, phi;
    Drainage check;
    KinematicFactors expected;
};
void PrintTo(const KinematicCase& c, std::ostream* os) { *os << c.name; }

class Kinematic : public ::testing::TestWithParam<KinematicCase> {};

TEST_P(Kinematic, Factors) {
    const KinematicCase& c = GetParam();
    const KinematicFactors z = kinematicFactorsOf(c.kh, c.phi, c.check);
    EXPECT_NEAR(z.cohesion, c.expected.cohesion, kTranscendental);
    EXPECT_NEAR(z.overburden, c.expected.overburden, kTranscendental);
    EXPECT_NEAR(z.selfWeight, c.expected.selfWeight, kTranscendental);
}

// kh = 0.1, φ = 30°: (1 − 0.1 / 0.577350269189626)^0.35 = 0.826794919243112^0.35 = 0.93559788140582
INSTANTIATE_TEST_SUITE_P(
    LimitState, Kinematic,
    ::testing::Values(KinematicCase{"Drained_kh01_phi30",
                                    0.1,
                                    30,
                                    Drainage::Drained,
                                    {0.968, 0.9355978814058197, 0.9355978814058197}},
                      KinematicCase{"Undrained_kh01", 0.1, 30, Drainage::Undrained, {0.968, 1, 1}},
                      KinematicCase{"NoSeismicAction", 0, 0, Drainage::Drained, {1, 1, 1}},
                      KinematicCase{"KhAboveTanPhi", 0.5, 25, Drainage::Drained, {0.84, 0, 0}},
                      // (1 − 0.4 / tan 25°)^0.35 = 0.142197231796177^0.35
                      KinematicCase{"KhJustBelowTanPhi",
                                    0.4,
                                    25,
                                    Drainage::Drained,
                                    {0.872, 0.5052564887786254, 0.5052564887786254}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Effective area ----------------------------------------------------------------------------

TEST(Area, OnlyTheStripTakesActionsPerMetre) {
    for (MethodCode m : {MethodCode::TerzaghiSquare, MethodCode::TerzaghiCircular,
                         MethodCode::Meyerhof, MethodCode::BrinchHansen, MethodCode::Vesic}) {
        EXPECT_FALSE(actionsPerMetre(m));
    }
    EXPECT_TRUE(actionsPerMetre(MethodCode::TerzaghiStrip));
}

// --- One cell ----------------------------------------------------------------------------------

LimitStateCellInputs vesicCell(FormulaTerms terms) {
    LimitStateCellInputs in;
    in.footing = footingPlanOf(MethodCode::Vesic, 2, 4);
    in.terms = terms;
    in.designPhi = 30;
    in.reducedWidth = 1.5f;
    in.reducedLength = 3.5f;
    return in;
}

LimitStateSettings ntc2018(std::optional<CharacteristicActions> actions) {
    LimitStateSettings s;
    s.factors = factorsOf(LimitStateCombination::Ntc2018);
    s.actions = actions;
    return s;
}

// The cell under the design actions of `s` with the footing weight `weight`, as the check's sweep
// gives it.
LimitStateCell evaluate(LimitStateCellInputs in, const LimitStateSettings& s, double weight = 0) {
    in.actionsGiven = s.actions.has_value();
    if (s.actions) {
        in.actions = designActionsOf(*s.actions, s, weight, perMetre(in.footing.shape));
        in.ed = designAction(*s.actions, s);
    }
    return evaluateLimitStateCell(in, s);
}

// G1 = 200, G2 = 50, Q = 100 kN: Ed = 1.3·200 + 1.5·50 + 1.5·100 = 485 kN.
// qlim = 60 + 30 + 10 = 100 t/m2: qRd = 100 × 9.80665 / 2.3 = 426.376086956522 kPa,
// A′ = 1.5 × 3.5 = 5.25 m2, Rd = 2238.47445652174 kN, Ed / Rd = 0.216665416300358.
TEST(LimitStateCell, ResistanceActionAndUtilisation) {
    const LimitStateCell cell = evaluate(vesicCell({60, 30, 10}), ntc2018(verticals(200, 50, 100)));
    EXPECT_EQ(cell.qlim, 100.0f);
    ASSERT_TRUE(cell.qRd && cell.rd && cell.ed && cell.utilisation);
    EXPECT_DOUBLE_EQ(*cell.qRd, 426.37608695652176);
    EXPECT_DOUBLE_EQ(cell.area, 5.25);
    EXPECT_DOUBLE_EQ(*cell.rd, 2238.4744565217393);
    EXPECT_DOUBLE_EQ(*cell.ed, 485);
    EXPECT_DOUBLE_EQ(*cell.utilisation, 0.21666541630035788);
    EXPECT_EQ(cell.verdict, Verdict::Passes);
}

TEST(LimitStateCell, FailsWhenTheActionExceedsTheResistance) {
    // Ed = 1.3 × 2000 = 2600 kN against Rd = 2238.47 kN.
    const LimitStateCell cell = evaluate(vesicCell({60, 30, 10}), ntc2018(verticals(2000, 0, 0)));
    EXPECT_EQ(cell.verdict, Verdict::FailsBearing);
    EXPECT_NEAR(*cell.utilisation, 2600 / 2238.4744565217393, 1e-15);
}

// ntc2018-seismic, kh = 0.1, φd = 30°, terms 10, 40, 30 t/m2 on a 1.5 m strip:
// qlim = 0.968·10 + 0.935597881405820·(40 + 30) = 75.1718516984 → single 75.17185211181640625,
// qRd = 75.17185211181640625 × 9.80665 / 2.3 = 320.514801527106 kPa, Rd = 480.772202290659 kN/m.
// The seismic combination takes the actions unfactored and ψ2 = 0.3 of Q: Ed = 300 + 100 + 15.
TEST(LimitStateCell, SeismicScalesEachTerm) {
    LimitStateCellInputs in = vesicCell({10, 40, 30});
    in.footing = footingPlanOf(MethodCode::TerzaghiStrip, 2, 4);
    LimitStateSettings check;
    check.factors = factorsOf(LimitStateCombination::Ntc2018Seismic);
    check.kh = 0.1;
    check.seismic = true;
    check.actions = verticals(300, 100, 50);
    const LimitStateCell cell = evaluate(in, check);
    EXPECT_EQ(cell.qlim, 75.17185211181640625f);
    EXPECT_NEAR(*cell.qRd, 320.5148015271062, kTranscendental);
    EXPECT_DOUBLE_EQ(cell.area, 1.5);
    EXPECT_NEAR(*cell.rd, 480.7722022906593, kTranscendental);
    EXPECT_DOUBLE_EQ(*cell.ed, 415);
    EXPECT_EQ(cell.verdict, Verdict::Passes);
}

// Without seismic action qlim is the single of the plain sum, the value the sweep stores.
TEST(LimitStateCell, WithoutKhQlimIsTheSingleOfTheFormula) {
    const FormulaTerms terms{12.345678901, 23.456789012, 34.567890123};
    const LimitStateCell cell = evaluate(vesicCell(terms), ntc2018(std::nullopt));
    EXPECT_EQ(cell.qlim, single(qlimOf(terms, Drainage::Drained)));
    EXPECT_FALSE(cell.ed);
    EXPECT_FALSE(cell.utilisation);
    EXPECT_EQ(cell.verdict, Verdict::NoValue);
}

TEST(LimitStateCell, NoValueLeavesEverythingButTheAreaAndTheAction) {
    const auto actions = verticals(1, 1, 1);
    LimitStateCellInputs noTerms = vesicCell({});
    noTerms.terms.reset();
    const LimitStateCellInputs tooLarge = vesicCell({4e38, 0, 0});
    for (const LimitStateCellInputs& in : {noTerms, tooLarge}) {
        const LimitStateCell cell = evaluate(in, ntc2018(actions));
        EXPECT_FALSE(cell.qlim || cell.qRd || cell.rd || cell.utilisation);
        EXPECT_DOUBLE_EQ(*cell.ed, 4.3);
        EXPECT_EQ(cell.verdict, Verdict::NoValue);
    }
}

TEST(LimitStateCell, NoAreaGivesNoUtilisation) {
    LimitStateCellInputs in = vesicCell({60, 30, 10});
    in.reducedLength = 0;
    const LimitStateCell unloaded = evaluate(in, ntc2018(CharacteristicActions{}));
    EXPECT_EQ(*unloaded.rd, 0);
    EXPECT_FALSE(unloaded.utilisation);
    EXPECT_EQ(unloaded.verdict, Verdict::FailsUplift);  // Nd = 0: nothing presses the base
    const LimitStateCell loaded = evaluate(in, ntc2018(verticals(1, 0, 0)));
    EXPECT_FALSE(loaded.utilisation);
    EXPECT_EQ(loaded.verdict, Verdict::FailsBearing);
}

TEST(LimitStateCell, ActionsBeyondTheDoubleRangeHaveNoValue) {
    const LimitStateCell cell =
        evaluate(vesicCell({60, 30, 10}), ntc2018(verticals(1.7e308, 0, 0)));
    EXPECT_FALSE(cell.ed);
    EXPECT_FALSE(cell.utilisation);
    EXPECT_EQ(cell.verdict, Verdict::NoValue);
}

// --- Design actions, sliding and eccentricity ----------------------------------------------------

// A pad 2 x 3 m at D = 1 m, ntc2018, γf = 20 kN/m3: Wk = 20 · 1 · 6 = 120 kN on G1.
// G1 = (500, 100, 40, 0), G2 = (100, 0, 0, 0), Q = (200, 50, 0, 30):
//   Nd = 1.3 (500 + 120) + 1.5 · 100 + 1.5 · 200 = 1256 kN,  Hd = 1.3 · 100 + 1.5 · 50 = 205 kN,
//   MB,d = 1.3 · 40 = 52 kNm, ML,d = 1.5 · 30 = 45 kNm, eB = 52/1256, eL = 45/1256,
//   Nfav = 500 + 120 + 0.8 · 100 = 700 kN (Q left out).
CharacteristicActions padActions() {
    CharacteristicActions a;
    a[ActionRow::PermanentStructural].of = {500, 100, 40, 0};
    a[ActionRow::PermanentNonStructural].of = {100, 0, 0, 0};
    a[ActionRow::Variable].of = {200, 50, 0, 30};
    a[ActionRow::Seismic].of = {1000, 1000, 1000, 1000};  // never read outside the seismic check
    return a;
}

TEST(DesignActions, FactoredRowsWithTheFootingWeight) {
    const LimitStateSettings s = ntc2018(padActions());
    const std::optional<CellDesignActions> d = designActionsOf(*s.actions, s, 120, false);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->vertical, 1256);
    EXPECT_DOUBLE_EQ(d->horizontal, 205);
    EXPECT_DOUBLE_EQ(d->momentB, 52);
    EXPECT_DOUBLE_EQ(d->momentL, 45);
    EXPECT_DOUBLE_EQ(d->favourable, 700);
    EXPECT_DOUBLE_EQ(d->eccentricityB, 52.0 / 1256);
    EXPECT_DOUBLE_EQ(d->eccentricityL, 45.0 / 1256);
    // The rows' own Ed leaves the weight out: 1.3 · 500 + 1.5 · 100 + 1.5 · 200.
    EXPECT_DOUBLE_EQ(*designAction(*s.actions, s), 1100);
    // The strip has no M_L.
    EXPECT_EQ(designActionsOf(*s.actions, s, 120, true)->momentL, 0);
}

// Seismic: Nd = 500 + 120 + 100 + 0.3 · 200 + 1000 = 1780, Hd = 100 + 0.3 · 50 + 1000 = 1115;
// Nfav = 500 + 120 + 100 = 720, G2 unfactored as every action of NTC 2018 eq. 2.5.5 (the seismic
// vertical left out).
TEST(DesignActions, SeismicCombinationTakesPsi2AndTheSeismicRow) {
    LimitStateSettings s;
    s.factors = factorsOf(LimitStateCombination::Ntc2018Seismic);
    s.seismic = true;
    s.actions = padActions();
    const std::optional<CellDesignActions> d = designActionsOf(*s.actions, s, 120, false);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->vertical, 1780);
    EXPECT_DOUBLE_EQ(d->horizontal, 1115);
    EXPECT_DOUBLE_EQ(d->momentB, 1040);
    EXPECT_DOUBLE_EQ(d->momentL, 1009);
    EXPECT_DOUBLE_EQ(d->favourable, 720);
}

TEST(DesignActions, AMomentWithoutVerticalLoadHasNoResultant) {
    CharacteristicActions a;
    a[ActionRow::PermanentStructural].of = {0, 0, 10, 0};
    const LimitStateSettings s = ntc2018(a);
    const std::optional<CellDesignActions> d = designActionsOf(a, s, 0, false);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->noResultant);
    EXPECT_EQ(d->eccentricityB, 0);
    LimitStateCellInputs in = vesicCell({60, 30, 10});
    EXPECT_EQ(evaluate(in, s).verdict, Verdict::FailsUplift);
    // With the footing's weight the resultant is back: e = 13 / (1.3 · 120).
    EXPECT_DOUBLE_EQ(designActionsOf(a, s, 120, false)->eccentricityB, 13.0 / 156);
}

// The pad above on a drained base with δd = 30°: Rh,d = 700 tan 30° / 1.1 = 367.404716757035 kN,
// Hd / Rh,d = 205 / 367.404716757035 = 0.557967795866831. Undrained with cu,d = 50 kPa over
// A′ = 1.5 × 3.5 = 5.25 m2: Rh,d = 5.25 · 50 / 1.1 = 238.636363636364 kN.
TEST(Sliding, WorkedByHand) {
    LimitStateCellInputs in = vesicCell({60, 30, 10});
    in.baseFriction = 30;
    in.baseUndrainedStrength = 50;
    const LimitStateSettings s = ntc2018(padActions());
    const LimitStateCell drained = evaluate(in, s, 120);
    ASSERT_TRUE(drained.slidingResistance && drained.slidingUtilisation);
    EXPECT_NEAR(*drained.slidingResistance, 367.4047167570345, kTranscendental);
    EXPECT_NEAR(*drained.slidingUtilisation, 0.5579677958668313, kTranscendental);
    EXPECT_TRUE(drained.slidingPasses);

    in.check = Drainage::Undrained;
    const LimitStateCell undrained = evaluate(in, s, 120);
    EXPECT_NEAR(*undrained.slidingResistance, 238.63636363636363, kTranscendental);
    EXPECT_TRUE(undrained.slidingPasses);  // 205 ≤ 238.6

    in.baseUndrainedStrength = 40;  // Rh,d = 190.9 kN < 205 kN
    const LimitStateCell slides = evaluate(in, s, 120);
    EXPECT_FALSE(slides.slidingPasses);
    EXPECT_EQ(slides.verdict, Verdict::FailsSliding);
}

TEST(Sliding, NoHorizontalActionNoCheck) {
    const LimitStateCell cell = evaluate(vesicCell({60, 30, 10}), ntc2018(verticals(100, 0, 0)));
    EXPECT_FALSE(cell.slidingResistance);
    EXPECT_TRUE(cell.slidingPasses);
}

TEST(LimitStateCell, EccentricityFailureNamedFirst) {
    CharacteristicActions a = verticals(100, 0, 0);
    // eB = 0.8 m > B/3 = 2/3 m; at B/2 = 1 m the base would have no area left to bear.
    a[ActionRow::PermanentStructural][ActionComponent::MomentB] = 80;
    const LimitStateCell cell = evaluate(vesicCell({60, 30, 10}), ntc2018(a));
    EXPECT_FALSE(cell.eccentricityPasses);
    EXPECT_TRUE(cell.bearingPasses);
    EXPECT_EQ(cell.verdict, Verdict::FailsEccentricity);
}

// --- A resultant beyond the base ---------------------------------------------------------------

// The 2 x 4 m pad of vesicCell (terms 60, 30, 10 t/m2) under G1 = (N, 0, MB, ML), ntc2018, no
// footing weight: Nd = 1.3 N, eB = MB / N, eL = ML / N. With eB ≥ B/2 = 1 m (the circle's e ≥ 1 m,
// or no resultant) or eL ≥ L/2 = 2 m the base has no effective area: A′ = 0, Rd = 0, and no qlim,
// qRd or Nd / Rd, where the cell used to print the formula's figures (qRd −35.9 kPa on B′ < 0)
// and Nd / Rd = 0 under a moment without Nd.
struct OutsideCase {
    const char* name;
    MethodCode method;
    double n, mB, mL;
    OutsideBase outside;
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class Outside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(Outside, NoBearingFigure) {
    const OutsideCase& c = GetParam();
    LimitStateCellInputs in = vesicCell({60, 30, 10});
    in.footing = footingPlanOf(c.method, 2, 4);
    CharacteristicActions a;
    a[ActionRow::PermanentStructural].of = {c.n, 0, c.mB, c.mL};
    const LimitStateCell cell = evaluate(in, ntc2018(a));
    EXPECT_EQ(cell.outsideBase, c.outside);
    // Without N nothing presses the base: it lifts before any eccentricity.
    EXPECT_EQ(cell.verdict, c.n > 0 ? Verdict::FailsEccentricity : Verdict::FailsUplift);
    if (c.outside == OutsideBase::No) {
        EXPECT_TRUE(cell.qRd && cell.utilisation);
        return;
    }
    EXPECT_FALSE(cell.qlim || cell.qlimKpa || cell.qRd || cell.utilisation);
    EXPECT_EQ(cell.area, 0);
    EXPECT_EQ(cell.rd, 0.0);
    EXPECT_FALSE(cell.bearingPasses);
}

INSTANTIATE_TEST_SUITE_P(
    LimitState, Outside,
    ::testing::Values(
        OutsideCase{"BeyondHalfB", MethodCode::Vesic, 100, 120, 0, OutsideBase::AcrossB},
        OutsideCase{"AtHalfB", MethodCode::Vesic, 100, 100, 0, OutsideBase::AcrossB},
        OutsideCase{"WithinHalfB", MethodCode::Vesic, 100, 99, 0, OutsideBase::No},
        // A moment of the other sign moves the resultant as far the other way.
        OutsideCase{"BeyondHalfBNegative", MethodCode::Vesic, 100, -120, 0, OutsideBase::AcrossB},
        OutsideCase{"WithinHalfBNegative", MethodCode::Vesic, 100, -99, 0, OutsideBase::No},
        OutsideCase{"AtHalfLNegative", MethodCode::Meyerhof, 100, 0, -200, OutsideBase::AlongL},
        OutsideCase{"AtHalfL", MethodCode::Meyerhof, 100, 0, 200, OutsideBase::AlongL},
        OutsideCase{"Strip", MethodCode::TerzaghiStrip, 100, 100, 0, OutsideBase::AcrossB},
        // √(0.8² + 0.6²) = 1 m = B/2.
        OutsideCase{"CircleResultant", MethodCode::TerzaghiCircular, 100, 80, 60,
                    OutsideBase::AcrossB},
        OutsideCase{"NoVerticalUnderAMoment", MethodCode::Vesic, 0, 10, 0, OutsideBase::AcrossB}),
    [](const auto& info) { return std::string(info.param.name); });

// Nd = 0 under H alone bears nothing: no Nd / Rd (it read 0, a safe-looking figure).
TEST(LimitStateCell, NoVerticalUnderAHorizontalGivesNoUtilisation) {
    CharacteristicActions a;
    a[ActionRow::PermanentStructural].of = {0, 50, 0, 0};
    const LimitStateCell cell = evaluate(vesicCell({60, 30, 10}), ntc2018(a));
    EXPECT_TRUE(cell.rd);
    EXPECT_FALSE(cell.utilisation);
    EXPECT_EQ(cell.outsideBase, OutsideBase::No);
}

// EN 1997-1 D.3 holds for H ≤ A′ cu: beyond it the formula has no value, and the cell used to get
// no verdict at all. Hd = 1.3 · 200 = 260 kN against Rh,d = 5.25 · 10 / 1.1 = 47.7272727 kN.
TEST(LimitStateCell, BeyondTheUndrainedSlidingBoundFailsBearingAndSliding) {
    LimitStateCellInputs in = vesicCell({});
    in.footing = footingPlanOf(MethodCode::Ec7AnnexD, 2, 4);
    in.check = Drainage::Undrained;
    in.terms.reset();
    in.baseUndrainedStrength = 10;
    in.beyondSlidingBound = true;
    CharacteristicActions a;
    a[ActionRow::PermanentStructural].of = {100, 200, 0, 0};
    const LimitStateCell cell = evaluate(in, ntc2018(a));
    EXPECT_FALSE(cell.qRd || cell.rd || cell.utilisation);
    EXPECT_FALSE(cell.bearingPasses);
    EXPECT_FALSE(cell.slidingPasses);
    EXPECT_NEAR(*cell.slidingUtilisation, 260 / (5.25 * 10 / 1.1), 1e-12);
    EXPECT_EQ(cell.verdict, Verdict::FailsBearing);
    in.beyondSlidingBound = false;
    EXPECT_EQ(evaluate(in, ntc2018(a)).verdict, Verdict::NoValue);
}

TEST(Da1, TheFailingOrMoreUtilisedRunGoverns) {
    LimitStateCell a, b;
    a.verdict = Verdict::Passes;
    a.utilisation = 0.9;
    b.verdict = Verdict::Passes;
    b.utilisation = 0.7;
    b.slidingUtilisation = 0.95;
    EXPECT_TRUE(secondGoverns(a, b));
    b.slidingUtilisation.reset();
    EXPECT_FALSE(secondGoverns(a, b));
    b.verdict = Verdict::FailsEccentricity;
    EXPECT_TRUE(secondGoverns(a, b));
    a.verdict = b.verdict = Verdict::NoValue;
    a.rd = 100;
    b.rd = 90;
    EXPECT_TRUE(secondGoverns(a, b));
}

// Of two failing runs, the one without a finite Nd / Rd (Rd = 0, a resultant beyond the base)
// governs, whatever the other's utilisation or its own sliding figure.
TEST(Da1, AFailingRunWithoutUtilisationGoverns) {
    LimitStateCell finite, none;
    finite.verdict = Verdict::FailsBearing;
    finite.utilisation = 1.5;
    none.verdict = Verdict::FailsEccentricity;
    none.rd = 0;
    none.slidingUtilisation = 0.3;
    EXPECT_TRUE(secondGoverns(finite, none));
    EXPECT_FALSE(secondGoverns(none, finite));
    EXPECT_FALSE(secondGoverns(none, none));
}

// --- Smallest passing width --------------------------------------------------------------------

// Strip, qlim 20 t/m2, ntc2018: qRd = 85.2752173913 kPa, so Rd = 85.28 B kN/m; Ed = 1.3 × 150 =
// 195 kN/m passes from B = 2.5 m (Rd 213.19) and fails at 2.0 m (Rd 170.55).
TEST(SmallestPassingWidth, FirstWidthOfTheRowThatPasses) {
    std::vector<LimitStateCell> row;
    for (float b : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f}) {
        LimitStateCellInputs in;
        in.footing = footingPlanOf(MethodCode::TerzaghiStrip, b, 1);
        in.terms = FormulaTerms{5, 10, 5};
        in.reducedWidth = b;
        row.push_back(evaluate(in, ntc2018(verticals(150, 0, 0))));
    }
    EXPECT_EQ(smallestPassingWidth(row), 3);
    EXPECT_NEAR(*row[3].rd, 213.18804347826088, 1e-12);

    row[1].verdict = Verdict::NoValue;
    row[4].verdict = Verdict::FailsBearing;
    EXPECT_EQ(smallestPassingWidth(row), 3);
    row[0].verdict = Verdict::Passes;
    EXPECT_EQ(smallestPassingWidth(row), 0);
}

TEST(SmallestPassingWidth, NoneWithoutActionsOrWhenNothingPasses) {
    std::vector<LimitStateCell> row(3);
    EXPECT_FALSE(smallestPassingWidth(row));
    row[2].verdict = Verdict::FailsSliding;
    EXPECT_FALSE(smallestPassingWidth(row));
    EXPECT_FALSE(smallestPassingWidth({}));
}

}  // namespace
}  // namespace terval
