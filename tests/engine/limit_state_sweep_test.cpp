#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "engine/limit_state/check_sweep.h"
#include "engine/sweep_cell.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"

namespace terval {
namespace {

using test::Layer;

const PartialFactors& factorsOf(LimitStateCombination c) { return combinationInfoOf(c).factors; }

ProjectState stateOf(MethodCode method, Drainage check, const std::vector<Layer>& layers,
                     const test::Ranges& ranges = {"100", "300", "50", "50", "150", "50"},
                     const std::string& length = "500") {
    ProjectState s;
    s.MethodCode = method;
    s.Selections.check = check;
    test::setRanges(s, ranges, length);
    test::setLayers(s, layers);
    test::setSafetyFactor(s, 3);
    return s;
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

// Two layers and the water table inside the zones, an eccentric load: every cell of the table.
SweepInputs layeredInputs(const MethodCheck& c) {
    const double phi = c.check == Drainage::Drained ? 1.0 : 0.0;
    ProjectState s =
        stateOf(c.method, c.check, {{0.9, 1.2, 27 * phi, 1.75}, {0, 2.5, 33 * phi, 1.95}});
    test::setWater(s, "120");
    s.EccentricityB = 0.10;
    s.EccentricityL = 0.20;
    return sweepInputsOf(s);
}

class EveryMethod : public ::testing::TestWithParam<MethodCheck> {};

// NTC 2018 factors the soil by 1: qlim is the Qamm table's formula value to the bit and qRd is
// that value × 9.80665 / 2.3.
TEST_P(EveryMethod, Ntc2018IsTheQammFormulaOverGammaR) {
    const SweepInputs in = layeredInputs(GetParam());
    SweepResult qamm;
    RunSweep(in, qamm);
    const LimitStateResult ls = runLimitStateCheck(
        in, {factorsOf(LimitStateCombination::Ntc2018), 0, CharacteristicActions{100, 20, 30}});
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
            EXPECT_EQ(*cell.utilisation, *ls.ed / *cell.rd);
        }
    }
    EXPECT_EQ(withValue, 15);
}

// EC7 DA1 Comb. 2 runs the sweep on c′/1.25 and atan(tan φ′ / 1.25): φ′k 30° gives φ′d
// 24.79128089714489°, so the table equals the Qamm sweep of that soil typed by hand.
TEST_P(EveryMethod, Ec7Da1Comb2IsTheSweepOfTheDesignSoil) {
    const MethodCheck c = GetParam();
    const bool drained = c.check == Drainage::Drained;
    const SweepInputs in = sweepInputsOf(stateOf(c.method, c.check, {{0, 2.0, 30, 1.8}}));
    // Undrained, the layer cohesion is cu and only γcu applies; the angle is kept as typed.
    const ProjectState byHand = stateOf(
        c.method, c.check, {{0, drained ? 1.6 : 2.0 / 1.4, drained ? 24.79128089714489 : 30, 1.8}});
    SweepResult design;
    RunSweep(sweepInputsOf(byHand), design);
    const LimitStateResult ls =
        runLimitStateCheck(in, {factorsOf(LimitStateCombination::Ec7Da1Comb2), 0, std::nullopt});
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
        EXPECT_FLOAT_EQ(ls.design.Grids.PhiGrid.at(0, 0), 24.791281f);
    }
}

INSTANTIATE_TEST_SUITE_P(LimitStateSweep, EveryMethod, ::testing::ValuesIn(everyMethodAndCheck()),
                         [](const auto& info) { return nameOf(info.param); });

// ntc2018-seismic, kh 0.1, sand φ′ 30°: zc = 0.968 on the cohesion term, zq = zγ =
// (1 − 0.1 / tan 30°)^0.35 = 0.9355978814058197 on the other two.
TEST(LimitStateSweep, SeismicScalesTheThreeTermsOfEachCell) {
    const SweepInputs in =
        sweepInputsOf(stateOf(MethodCode::Vesic, Drainage::Drained, {{0, 1.5, 30, 1.8}}));
    const LimitStateResult ls = runLimitStateCheck(
        in, {factorsOf(LimitStateCombination::Ntc2018Seismic), 0.1, std::nullopt});
    for (int n = 0; n < ls.depths; ++n) {
        for (int k = 0; k < ls.widths; ++k) {
            CellFactors f;
            const CellValues plain =
                computeCellAt(in, ls.design.WidthsB[k], ls.design.DepthsD[n], f);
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
    const SweepInputs in =
        sweepInputsOf(stateOf(MethodCode::Vesic, Drainage::Drained, {{0, 0, 35, 1.7335}},
                              {"200", "200", "50", "100", "100", "50"}, "200"));
    const LimitStateResult ls =
        runLimitStateCheck(in, {factorsOf(LimitStateCombination::Ntc2018), 0, std::nullopt});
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
        sweepInputsOf(stateOf(MethodCode::TerzaghiStrip, Drainage::Drained, {{0, 0, 30, 1.8}},
                              {"50", "300", "50", "50", "250", "100"}, "500"));
    const LimitStateResult ls = runLimitStateCheck(
        in, {factorsOf(LimitStateCombination::Ntc2018), 0, CharacteristicActions{300, 0, 0}});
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

}  // namespace
}  // namespace terval
