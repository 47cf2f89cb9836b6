#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "check_fixtures.h"
#include "engine/limit_state/check_sweep.h"
#include "engine/sweep.h"
#include "engine/sweep_cell.h"
#include "model/footing_plan.h"
#include "model/method_table.h"
#include "sweep_inputs_builders.h"

namespace terval {
namespace {

using test::Layer;
using testing::factorsOf;
using testing::verticals;

LimitStateSettings settingsOf(LimitStateCombination c, std::optional<CharacteristicActions> actions,
                              double kh = 0) {
    LimitStateSettings s;
    s.factors = factorsOf(c);
    s.seismic = combinationInfoOf(c).seismic;
    s.kh = kh;
    s.actions = actions;
    return s;
}

SweepInputs inputsWith(MethodCode method, Drainage check, const std::vector<Layer>& layers,
                       const test::Ranges& ranges = {"100", "300", "50", "50", "150", "50"},
                       const std::string& length = "500") {
    return test::inputsOf(method, check, ranges, length, layers);
}

struct MethodCheck {
    MethodCode method;
    Drainage check;
};
std::string nameOf(const MethodCheck& c) {
    return std::string(test::methodName(c.method)) +
           (c.check == Drainage::Drained ? "Drained" : "Undrained");
}
void PrintTo(const MethodCheck& c, std::ostream* os) { *os << nameOf(c); }

std::vector<MethodCheck> everyMethodAndCheck() {
    std::vector<MethodCheck> all;
    for (MethodCode m :
         {MethodCode::TerzaghiStrip, MethodCode::TerzaghiSquare, MethodCode::TerzaghiCircular,
          MethodCode::Meyerhof, MethodCode::BrinchHansen, MethodCode::Vesic, MethodCode::Ec7AnnexD})
        for (Drainage c : {Drainage::Drained, Drainage::Undrained}) all.push_back({m, c});
    return all;
}

// Two layers and the water table inside the zones: every cell of the table.
SweepInputs layeredInputs(const MethodCheck& c) {
    const double phi = c.check == Drainage::Drained ? 1.0 : 0.0;
    SweepInputs in =
        inputsWith(c.method, c.check, {{0.9, 1.2, 27 * phi, 1.75}, {0, 2.5, 33 * phi, 1.95}});
    test::setWater(in, "120");
    return in;
}

// The main window's load is the Qamm table's own: the check reads its actions instead.
SweepInputs withMainWindowLoad(SweepInputs in) {
    in.Load = LoadOption::InclinedL;
    in.LoadVertical = 50;
    in.LoadHorizontal = 10;
    in.LoadAngle = 20;
    in.EccentricityL = 0.2;
    return in;
}

class EveryMethod : public ::testing::TestWithParam<MethodCheck> {};

// NTC 2018 factors the soil by 1: under centred vertical actions qlim is the vertical Qamm table's
// formula value to the bit and qRd is that value × 9.80665 / 2.3, whatever load the main window
// gives its own table.
TEST_P(EveryMethod, Ntc2018IsTheQammFormulaOverGammaR) {
    const SweepInputs in = layeredInputs(GetParam());
    SweepResult qamm;
    RunSweep(in, qamm);
    const LimitStateResult ls = runLimitStateCheck(
        withMainWindowLoad(in), settingsOf(LimitStateCombination::Ntc2018, verticals(100, 20, 30)));
    ASSERT_EQ(ls.widths, 5);
    ASSERT_EQ(ls.depths, 3);
    EXPECT_DOUBLE_EQ(*ls.ed, 1.3 * 100 + 1.5 * 20 + 1.5 * 30);
    int withValue = 0;
    for (int n = 0; n < ls.depths; ++n) {
        for (int k = 0; k < ls.widths; ++k) {
            const LimitStateCell& cell = ls.cell(k, n);
            const float qlim = qamm.QlimGrid.at(k, n);
            ASSERT_EQ(cell.qlim.has_value(), qlim != 0) << k << ',' << n;
            if (!cell.qlim) continue;
            ++withValue;
            EXPECT_EQ(*cell.qlim, qlim);
            EXPECT_EQ(*cell.qlimKpa, static_cast<double>(qlim) * 9.80665);
            EXPECT_EQ(*cell.qRd, static_cast<double>(qlim) * 9.80665 / 2.3);
            EXPECT_EQ(*cell.rd, *cell.qRd * cell.area);
            // Nd adds the footing's weight, 20 kN/m3 × D × plan area, to G1, less the water it
            // displaces below the water table at 1.2 m: 9.80665 kN/m3 × (D − 1.2) × plan area.
            const double d = qamm.DepthsD[n];
            const double area = footingPlanOf(in.Method, qamm.WidthsB[k], in.LengthL).area();
            const double weight = 20 * d * area;
            const double uplift = d > 1.2 ? 9.80665 * (d - 1.2) * area : 0.0;
            EXPECT_DOUBLE_EQ(cell.actions->weight, weight);
            EXPECT_DOUBLE_EQ(cell.actions->uplift, uplift);
            EXPECT_DOUBLE_EQ(cell.actions->vertical, *ls.ed + 1.3 * (weight - uplift));
            EXPECT_EQ(*cell.utilisation, cell.actions->vertical / *cell.rd);
        }
    }
    EXPECT_EQ(withValue, 15);
}

// EC7 DA1 Comb. 2 runs the sweep on c′/1.25 and atan(tan φ′ / 1.25): φ′k 30° gives φ′d
// 24.79128089714489°, so the table equals the Qamm sweep of that soil typed by hand.
TEST_P(EveryMethod, Ec7Da1Comb2IsTheSweepOfTheDesignSoil) {
    const MethodCheck c = GetParam();
    const bool drained = c.check == Drainage::Drained;
    const SweepInputs in = inputsWith(c.method, c.check, {{0, 2.0, 30, 1.8}});
    // Undrained, the layer cohesion is cu and only γcu applies; the angle is kept as typed.
    const SweepInputs byHand = inputsWith(
        c.method, c.check, {{0, drained ? 1.6 : 2.0 / 1.4, drained ? 24.79128089714489 : 30, 1.8}});
    SweepResult design;
    RunSweep(byHand, design);
    const LimitStateResult ls =
        runLimitStateCheck(in, settingsOf(LimitStateCombination::Ec7Da1Comb2, std::nullopt));
    for (int n = 0; n < ls.depths; ++n) {
        for (int k = 0; k < ls.widths; ++k) {
            const LimitStateCell& cell = ls.cell(k, n);
            ASSERT_TRUE(cell.qlim) << k << ',' << n;
            EXPECT_FLOAT_EQ(*cell.qlim, design.QlimGrid.at(k, n)) << k << ',' << n;
            EXPECT_EQ(*cell.qRd, static_cast<double>(*cell.qlim) * 9.80665);
            EXPECT_FALSE(cell.ed || cell.utilisation);
            EXPECT_EQ(cell.verdict, Verdict::NoValue);
        }
        EXPECT_FALSE(ls.smallestPassing[n]);
    }
    if (drained) {
        const std::optional<WorkedFooting> worked = workedLimitStateCell(
            in, settingsOf(LimitStateCombination::Ec7Da1Comb2, std::nullopt), 0, 0);
        EXPECT_FLOAT_EQ(static_cast<float>(worked->phi), 24.791281f);
    }
}

INSTANTIATE_TEST_SUITE_P(LimitStateSweep, EveryMethod, ::testing::ValuesIn(everyMethodAndCheck()),
                         [](const auto& info) { return nameOf(info.param); });

// ntc2018-seismic, kh 0.1, sand φ′ 30°: zc = 0.968 on the cohesion term, zq = zγ =
// (1 − 0.1 / tan 30°)^0.35 = 0.9355978814058197 on the other two.
TEST(LimitStateSweep, SeismicScalesTheThreeTermsOfEachCell) {
    const SweepInputs in = inputsWith(MethodCode::Vesic, Drainage::Drained, {{0, 1.5, 30, 1.8}});
    const LimitStateResult ls = runLimitStateCheck(
        in, settingsOf(LimitStateCombination::Ntc2018Seismic, std::nullopt, 0.1));
    SweepResult qamm;
    RunSweep(in, qamm);
    for (int n = 0; n < ls.depths; ++n) {
        for (int k = 0; k < ls.widths; ++k) {
            CellFactors f;
            const CellValues plain = computeCellAt(in, qamm.WidthsB[k], qamm.DepthsD[n], f);
            ASSERT_NEAR(plain.soil.phi, 30, 1e-12);
            const double expected = 0.968 * plain.terms.cohesion +
                                    0.9355978814058197 * plain.terms.overburden +
                                    0.9355978814058197 * plain.terms.selfWeight;
            EXPECT_FLOAT_EQ(*ls.cell(k, n).qlim, static_cast<float>(expected));
            EXPECT_LT(*ls.cell(k, n).qlim, single(plain.qlim));
        }
    }
}

// Vesic, B = L = 2 m, D = 1 m, φ′k 35°, c′ 0, γ 17 kN/m3, no water, vertical load: the textbook's
// ultimate pressure is 1574.8 kPa, and under NTC 2018 qRd = 1574.8 / 2.3 = 684.7 kPa.
TEST(LimitStateSweep, TextbookVesicFooting) {
    const SweepInputs in = inputsWith(MethodCode::Vesic, Drainage::Drained, {{0, 0, 35, 1.7335}},
                                      {"200", "200", "50", "100", "100", "50"}, "200");
    const LimitStateResult ls =
        runLimitStateCheck(in, settingsOf(LimitStateCombination::Ntc2018, std::nullopt));
    ASSERT_EQ(ls.widths, 1);
    ASSERT_EQ(ls.depths, 1);
    const LimitStateCell& cell = ls.cell(0, 0);
    EXPECT_NEAR(*cell.qlimKpa, 1574.8, 1574.8e-3);
    EXPECT_NEAR(*cell.qRd, 684.7, 0.05);
    EXPECT_DOUBLE_EQ(cell.area, 4.0);
}

// Strip, sand c′ 0, φ′ 30°: Rd grows with B; Ed = 1.3 × 300 = 390 kN/m first passes at the width
// the row's Rd reaches it, deeper rows sooner.
TEST(LimitStateSweep, SmallestPassingWidthOfEachDepth) {
    const SweepInputs in =
        inputsWith(MethodCode::TerzaghiStrip, Drainage::Drained, {{0, 0, 30, 1.8}},
                   {"50", "300", "50", "50", "250", "100"}, "500");
    const LimitStateResult ls =
        runLimitStateCheck(in, settingsOf(LimitStateCombination::Ntc2018, verticals(300, 0, 0)));
    ASSERT_EQ(ls.widths, 6);
    ASSERT_EQ(ls.depths, 3);
    std::vector<std::string> rows;
    for (int n = 0; n < ls.depths; ++n) {
        std::string row;
        for (int k = 0; k < ls.widths; ++k)
            row += ls.cell(k, n).verdict == Verdict::Passes ? 'P' : 'F';
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"FFFPPP", "FFPPPP", "FPPPPP"}));
    EXPECT_EQ(ls.smallestPassing, (std::vector<std::optional<int>>{3, 2, 1}));
}

// The footing's weight is part of Nd: a square pad under G1 = 400 kN needs wider footings at
// depth once its own weight and the backfill's (20 kN/m3 · D · B²) are counted.
TEST(LimitStateSweep, TheFootingsWeightWidensTheSmallestPassingFooting) {
    const SweepInputs in =
        inputsWith(MethodCode::TerzaghiSquare, Drainage::Drained, {{0, 0, 28, 1.8}},
                   {"50", "400", "10", "50", "350", "100"}, "500");
    LimitStateSettings weightless =
        settingsOf(LimitStateCombination::Ntc2018, verticals(400, 0, 0));
    weightless.footingUnitWeight = 0;
    const LimitStateSettings weighed =
        settingsOf(LimitStateCombination::Ntc2018, verticals(400, 0, 0));
    const LimitStateResult without = runLimitStateCheck(in, weightless);
    const LimitStateResult with = runLimitStateCheck(in, weighed);
    ASSERT_EQ(with.depths, 4);
    // Widths from 50 cm by 10 cm: 190, 150, 120, 100 cm without the weight, one step more with it.
    EXPECT_EQ(without.smallestPassing, (std::vector<std::optional<int>>{14, 10, 7, 5}));
    EXPECT_EQ(with.smallestPassing, (std::vector<std::optional<int>>{15, 11, 8, 6}));
    // At D = 3.5 m, B = 1 m: Nd = 1.3 (400 + 20 · 3.5 · 1²) = 611 kN.
    const LimitStateCell& deep = with.cell(5, 3);
    EXPECT_NEAR(deep.actions->vertical, 611, 1e-4);
    EXPECT_EQ(deep.verdict, Verdict::FailsBearing);
    EXPECT_EQ(without.cell(5, 3).verdict, Verdict::Passes);
}

// The published Eurocode example: pad 1.5 x 2.5 m at D = 0.5 m on sand φ′k 35°, c′ 0, γ 18 kN/m3
// (typed 1.8355 t/m3), Gk 800 kN plus the footing at 25 kN/m3 (46.875 kN), Qk 450 kN, EN 1997-1
// Annex D: Ed / Rd 0.537 (DA1-1), 0.968 (DA1-2), 0.751 (DA2), 1.229 (DA3), within 0.5 %.
struct PublishedCase {
    LimitStateCombination combination;
    double utilisation;
};
void PrintTo(const PublishedCase& c, std::ostream* os) {
    *os << combinationInfoOf(c.combination).name;
}

class PublishedAnnexD : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedAnnexD, UtilisationOfEachDesignApproach) {
    const SweepInputs in =
        inputsWith(MethodCode::Ec7AnnexD, Drainage::Drained, {{0, 0, 35, 1.8355}},
                   {"150", "150", "10", "50", "50", "10"}, "250");
    LimitStateSettings s = settingsOf(GetParam().combination, verticals(800, 0, 450));
    s.footingUnitWeight = 25;
    const LimitStateResult ls = runLimitStateCheck(in, s);
    ASSERT_EQ(ls.widths, 1);
    ASSERT_EQ(ls.depths, 1);
    const LimitStateCell& cell = ls.cell(0, 0);
    EXPECT_NEAR(cell.actions->weight, 46.875, 1e-5);
    EXPECT_NEAR(*cell.utilisation, GetParam().utilisation, 0.005 * GetParam().utilisation);
}

INSTANTIATE_TEST_SUITE_P(LimitStateSweep, PublishedAnnexD,
                         ::testing::Values(PublishedCase{LimitStateCombination::Ec7Da1Comb1, 0.537},
                                           PublishedCase{LimitStateCombination::Ec7Da1Comb2, 0.968},
                                           PublishedCase{LimitStateCombination::Ec7Da2, 0.751},
                                           PublishedCase{LimitStateCombination::Ec7Da3, 1.229}),
                         [](const auto& info) {
                             std::string name = combinationInfoOf(info.param.combination).name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// EC7 - DA1 runs both combinations; on the published pad DA1-2 (0.968) governs DA1-1 (0.537).
TEST(LimitStateSweep, Da1KeepsTheGoverningCombinationPerCell) {
    const SweepInputs in =
        inputsWith(MethodCode::Ec7AnnexD, Drainage::Drained, {{0, 0, 35, 1.8355}},
                   {"150", "250", "50", "50", "50", "10"}, "250");
    std::vector<LimitStateSettings> runs;
    for (LimitStateCombination c : combinationRuns(LimitStateCombination::Ec7Da1)) {
        runs.push_back(settingsOf(c, verticals(800, 0, 450)));
        runs.back().footingUnitWeight = 25;
    }
    LimitStateResult ls;
    runLimitStateCheck(in, runs, ls);
    ASSERT_EQ(ls.widths, 3);
    const LimitStateResult second = runLimitStateCheck(in, runs[1]);
    for (int k = 0; k < ls.widths; ++k) {
        EXPECT_EQ(ls.cell(k, 0).governing, 1);
        EXPECT_EQ(*ls.cell(k, 0).utilisation, *second.cell(k, 0).utilisation);
    }
    EXPECT_NEAR(*ls.cell(0, 0).utilisation, 0.968, 0.005);
    EXPECT_EQ(ls.cell(0, 0).verdict, Verdict::Passes);
}

// With a horizontal action and a moment, N of G1 sets the inclination and the eccentricity, so
// raising it moves qRd (Vesic, H along B).
TEST(LimitStateSweep, RaisingG1MovesTheResistance) {
    const SweepInputs in = inputsWith(MethodCode::Vesic, Drainage::Drained, {{0, 0.5, 32, 1.9}},
                                      {"200", "200", "50", "100", "100", "50"}, "300");
    const auto qRdWith = [&](double g1) {
        CharacteristicActions a = verticals(g1, 0, 0);
        a[ActionRow::PermanentStructural][ActionComponent::Horizontal] = 150;
        a[ActionRow::PermanentStructural][ActionComponent::MomentB] = 100;
        const LimitStateResult ls =
            runLimitStateCheck(in, settingsOf(LimitStateCombination::Ntc2018, a));
        return std::pair{*ls.cell(0, 0).qRd, ls.cell(0, 0).reducedWidth};
    };
    const auto [light, lightWidth] = qRdWith(200);
    const auto [heavy, heavyWidth] = qRdWith(2000);
    EXPECT_GT(heavy, light * 1.5);      // less inclined
    EXPECT_GT(heavyWidth, lightWidth);  // less eccentric: B′ = B − 2 MB,d / Nd
    // B′ = 2 − 2 · 130 / (1.3 (2000 + 20 · 1 · 6)) = 1.905660...
    EXPECT_NEAR(heavyWidth, 2 - 2 * 130 / (1.3 * 2120), 1e-6);
}

// The check reads the Qamm table's undrained factors: Vesic, B 2 m, L 3 m, D 1 m on cu 4 t/m2 down
// to 1.5 m, then 6 (c = 5 over the zone), γ 1.9, EC7 DA1-1 (soil and γR at 1), Hk 100 kN along B:
// Hd = 135 kN = 13.766 t, Ic = 1.6 · 13.766 / (6 · 5 · 5.14) = 0.14284 and
// qlim = 5.14 · 5 (1 + 0.2 − 0.14284) + 1.9 = 29.069 t/m2 (the multiplicative Ic gave 10.711).
TEST(LimitStateSweep, UndrainedInclinedActionSubtractsTheAdditiveInclinationFactor) {
    const SweepInputs in =
        inputsWith(MethodCode::Vesic, Drainage::Undrained, {{1.5, 4, 0, 1.9}, {0, 6, 0, 1.9}},
                   {"200", "200", "50", "100", "100", "50"}, "300");
    CharacteristicActions a = verticals(500, 0, 0);
    a[ActionRow::PermanentStructural][ActionComponent::Horizontal] = 100;
    const LimitStateResult ls =
        runLimitStateCheck(in, settingsOf(LimitStateCombination::Ec7Da1Comb1, a));
    ASSERT_TRUE(ls.cell(0, 0).qlim);
    EXPECT_NEAR(*ls.cell(0, 0).qlim, 29.06902, 5e-5);
}

// Vesic 2 x 2 m at D 0.5 m on sand φ′ 35°, c′ 0, γ 1.9 t/m3, EC7 DA1-1, G1 750 kN with M_L
// 600 kNm, Q 300 kN, γf 0: Nd = 1.35 · 750 + 1.5 · 300 = 1462.5 kN, eL = 1.35 · 600 / 1462.5 =
// 0.5538 m, L′ = 0.8923 m below B′ = 2 m. The shorter side is the width: by hand, with
// Nq = 33.296, Nγ = 48.029, B′/L′ = 0.4462, k = 0.5 / 2,
// qlim = 0.95 Nq sq dq + ½ 1.9 · 0.8923 Nγ sγ = 77.6035 t/m2, Rd = qlim · 9.80665 · 1.7846 =
// 1358.15 kN, Nd / Rd = 1.0768: fails. B − 2 eB = 2 m in ½ γ B′ Nγ and the zone gave qlim
// 119.12 t/m2, Rd 2085 kN, 0.70: passed.
CharacteristicActions padWithMomentAlongL() {
    CharacteristicActions a = verticals(750, 0, 300);
    a[ActionRow::PermanentStructural][ActionComponent::MomentL] = 600;
    return a;
}

SweepInputs vesicPad() {
    return inputsWith(MethodCode::Vesic, Drainage::Drained, {{0, 0, 35, 1.9}},
                      {"200", "200", "10", "50", "50", "10"}, "200");
}

TEST(LimitStateSweep, TheShorterEffectiveSideIsTheWidth) {
    LimitStateSettings s = settingsOf(LimitStateCombination::Ec7Da1Comb1, padWithMomentAlongL());
    s.footingUnitWeight = 0;
    const LimitStateResult ls = runLimitStateCheck(vesicPad(), s);
    ASSERT_EQ(ls.widths, 1);
    ASSERT_EQ(ls.depths, 1);
    const LimitStateCell& cell = ls.cell(0, 0);
    EXPECT_EQ(cell.reducedWidth, static_cast<float>(2 - 2 * 810 / 1462.5));
    EXPECT_EQ(cell.reducedLength, 2.0f);
    EXPECT_NEAR(cell.area, 2 * (2 - 2 * 810 / 1462.5), 1e-6);
    EXPECT_NEAR(*cell.qlim, 77.6035, 5e-5);
    EXPECT_NEAR(*cell.rd, 1358.15, 5e-3);
    EXPECT_NEAR(*cell.utilisation, 1.07684, 5e-6);
    EXPECT_EQ(cell.verdict, Verdict::FailsBearing);
}

// Turning the footing turns nothing: M_L with H along B gives the cell of M_B with H along L.
TEST(LimitStateSweep, ASwappedWidthKeepsTheSideOfTheHorizontalAction) {
    const auto cellOf = [](ActionComponent moment, HorizontalAlong along) {
        CharacteristicActions a = verticals(750, 0, 300);
        a[ActionRow::PermanentStructural][moment] = 600;
        a[ActionRow::PermanentStructural][ActionComponent::Horizontal] = 200;
        LimitStateSettings s = settingsOf(LimitStateCombination::Ec7Da1Comb1, a);
        s.footingUnitWeight = 0;
        s.along = along;
        return runLimitStateCheck(vesicPad(), s).cell(0, 0);
    };
    const LimitStateCell alongL = cellOf(ActionComponent::MomentL, HorizontalAlong::B);
    const LimitStateCell alongB = cellOf(ActionComponent::MomentB, HorizontalAlong::L);
    ASSERT_TRUE(alongL.qlim && alongB.qlim);
    EXPECT_EQ(alongL.reducedWidth, alongB.reducedWidth);
    EXPECT_EQ(alongL.reducedLength, alongB.reducedLength);
    EXPECT_EQ(*alongL.qlim, *alongB.qlim);
    EXPECT_EQ(*alongL.rd, *alongB.rd);
    // Across the long side instead, m = (2 + B′/L′) / (1 + B′/L′) is larger and qlim smaller.
    EXPECT_LT(*cellOf(ActionComponent::MomentL, HorizontalAlong::L).qlim, *alongL.qlim);
}

}  // namespace
}  // namespace terval
