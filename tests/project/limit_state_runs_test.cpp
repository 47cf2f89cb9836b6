#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/limit_state/check_sweep.h"
#include "project/limit_state/actions_text.h"
#include "project/limit_state/project_check.h"
#include "project/sweep/state_inputs.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"

namespace terval {
namespace {

// A clay footing: layer 1 to 1.5 m γ 1.90 t/m3, cu 4, c' 0.5 t/m2, φ' 24°; layer 2 γ 1.95, cu 6,
// c' 0.8, φ' 25°; water at 1.5 m; Vesic, B = L = 2 m, D 1 to 2 m by 0.5 m, after Calculate in the
// drainage `table`.
ProjectState clayFooting(Drainage table, const char* condition, const char* combination,
                         const char* actions = "g1=300;g2=50;q=150,20") {
    ProjectState st =
        test::makeState(MethodCode::Vesic, table, {"200", "200", "50", "100", "200", "50"});
    test::setLength(st, "200");
    st.LayerCount = 2;
    st.Layers[0] = SoilLayer{1.5, 0.5, 24, 1.90, 4};
    st.Layers[1] = SoilLayer{kUnbounded, 0.8, 25, 1.95, 6};
    test::setWater(st, "150");
    RunSweep(st);
    st.LimitState.combination = combination;
    st.LimitState.condition = condition;
    EXPECT_EQ(applyActionsText(st.LimitState, actions), nullptr) << actions;
    return st;
}

std::string kilopascals(double tonnesPerSquareMetre) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f",
                  tonnesPerSquareMetre * kKilopascalsPerTonnePerSquareMetre);
    return text;
}

std::vector<RunKey> keysOf(const LimitStateResult& r) {
    std::vector<RunKey> keys;
    for (const RunDesignValues& run : r.runs) keys.push_back(run.settings.key);
    return keys;
}

RunKey keyOf(LimitStateCombination combination, Drainage condition) {
    RunKey key;
    key.combination = combination;
    key.condition = condition;
    return key;
}

// The fields a run's cell is compared by: bit for bit, not within a tolerance.
void expectSameCells(const std::vector<LimitStateCell>& a, const std::vector<LimitStateCell>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].qlim, b[i].qlim) << i;
        EXPECT_EQ(a[i].qRd, b[i].qRd) << i;
        EXPECT_EQ(a[i].rd, b[i].rd) << i;
        EXPECT_EQ(a[i].utilisation, b[i].utilisation) << i;
        EXPECT_EQ(a[i].slidingUtilisation, b[i].slidingUtilisation) << i;
        EXPECT_EQ(a[i].verdict, b[i].verdict) << i;
        EXPECT_EQ(a[i].overburden, b[i].overburden) << i;
    }
}

// The larger of a cell's bearing and sliding utilisations.
double runsLargerUtilisation(const LimitStateCell& c) {
    return std::max(c.utilisation.value_or(0), c.slidingUtilisation.value_or(0));
}

// At D 2 m the long-term run reads the effective overburden, the short-term one the total
// (EN 1997-1 D.3): total 1.5 × 1.90 + 0.5 × 1.95 = 3.825 t/m2 = 37.51 kPa; effective, through
// the thickness-weighted mean γ 1.9125, 1.5 × 1.9125 + 0.5 × 0.9125 = 3.325 t/m2 = 32.61 kPa.
TEST(LimitStateRuns, BothConditionsReadTheirOwnOverburden) {
    const ProjectState st = clayFooting(Drainage::Drained, "both", "ntc2018");
    LimitStateResult r;
    ASSERT_TRUE(runProjectLimitStateCheck(st, r));
    EXPECT_EQ(keysOf(r),
              (std::vector<RunKey>{keyOf(LimitStateCombination::Ntc2018, Drainage::Drained),
                                   keyOf(LimitStateCombination::Ntc2018, Drainage::Undrained)}));
    ASSERT_EQ(r.runCells.size(), 2u);
    ASSERT_EQ(r.depths, 3);
    const size_t atTwoMetres = 2;
    EXPECT_EQ(kilopascals(r.runCells[0][atTwoMetres].overburden), "32.61");
    EXPECT_EQ(kilopascals(r.runCells[1][atTwoMetres].overburden), "37.51");
    EXPECT_FALSE(r.runs[0].settings.totalOverburden);
    EXPECT_TRUE(r.runs[1].settings.totalOverburden);
    // Each run on its own strength set: c'd, φ'd long term, cu,d with φ = 0 short term.
    EXPECT_EQ(r.runs[0].soil[0].LayerCohesion, 0.5);
    EXPECT_EQ(r.runs[0].soil[0].LayerPhi, 24);
    EXPECT_EQ(r.runs[1].soil[0].LayerCohesion, 4);
    EXPECT_EQ(r.runs[1].soil[0].LayerPhi, 0);
}

// The same project on an undrained table, saved before the choice: one run in the table's
// drainage, on the effective overburden, as before.
TEST(LimitStateRuns, WithoutAConditionTheTablesDrainageRunsAsBefore) {
    const ProjectState st = clayFooting(Drainage::Undrained, "", "ntc2018");
    LimitStateResult r;
    ASSERT_TRUE(runProjectLimitStateCheck(st, r));
    EXPECT_EQ(keysOf(r),
              (std::vector<RunKey>{keyOf(LimitStateCombination::Ntc2018, Drainage::Undrained)}));
    EXPECT_EQ(kilopascals(r.cells[2].overburden), "32.61");
    const std::vector<LimitStateSettings> runs =
        limitStateRunsOf(st.LimitState, Drainage::Undrained);
    const LimitStateResult alone = runLimitStateCheck(sweepInputsOf(st), runs.front());
    expectSameCells(r.cells, alone.cells);
}

struct RunsCase {
    const char* condition;
    const char* combination;
    const char* kh;
    const char* actions;
    std::vector<RunKey> keys;
};

TEST(LimitStateRuns, EachConditionRunsEachCombinationOfTheChoice) {
    using C = LimitStateCombination;
    const Drainage dr = Drainage::Drained, un = Drainage::Undrained;
    const RunsCase cases[] = {
        {"drained", "ntc2018", "", "g1=300", {keyOf(C::Ntc2018, dr)}},
        // With seismic data NTC 2018 runs SLV beside A1+M1+R3: kh, or an E row.
        {"drained",
         "ntc2018",
         "0.1",
         "g1=300",
         {keyOf(C::Ntc2018, dr), keyOf(C::Ntc2018Seismic, dr)}},
        {"undrained",
         "ntc2018",
         "",
         "g1=300;e=0,20",
         {keyOf(C::Ntc2018, un), keyOf(C::Ntc2018Seismic, un)}},
        {"both",
         "ec7-da1",
         "0.1",
         "g1=300",
         {keyOf(C::Ec7Da1Comb1, dr), keyOf(C::Ec7Da1Comb2, dr), keyOf(C::Ec7Da1Comb1, un),
          keyOf(C::Ec7Da1Comb2, un)}},
        {"both",
         "ntc2018-seismic",
         "0.1",
         "g1=300",
         {keyOf(C::Ntc2018Seismic, dr), keyOf(C::Ntc2018Seismic, un)}},
        // A file saved before the choice: the choice's own combinations alone, kh or not.
        {"", "ntc2018", "0.1", "g1=300", {keyOf(C::Ntc2018, dr)}},
        {"", "ec7-da1", "", "g1=300", {keyOf(C::Ec7Da1Comb1, dr), keyOf(C::Ec7Da1Comb2, dr)}},
    };
    for (const RunsCase& c : cases) {
        ProjectState st = clayFooting(Drainage::Drained, c.condition, c.combination, c.actions);
        st.LimitState.text(LimitStateBox::SeismicCoefficient) = c.kh;
        LimitStateResult r;
        ASSERT_TRUE(runProjectLimitStateCheck(st, r)) << c.condition << ' ' << c.combination;
        EXPECT_EQ(keysOf(r), c.keys) << c.condition << ' ' << c.combination << ' ' << c.kh;
        EXPECT_EQ(r.runCells.size(), c.keys.size());
    }
}

// Every run computed alone, one after the other, gives the cells the threads gave; the envelope
// keeps in each cell the run of the largest utilisation and names it.
TEST(LimitStateRuns, TheEnvelopeKeepsTheGoverningRunOfEachCell) {
    ProjectState st = clayFooting(Drainage::Drained, "both", "ntc2018", "g1=200;q=50,70");
    st.LimitState.text(LimitStateBox::SeismicCoefficient) = "0.15";
    LimitStateResult r;
    ASSERT_TRUE(runProjectLimitStateCheck(st, r));
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(st.LimitState, Drainage::Drained);
    ASSERT_EQ(runs.size(), 4u);
    ASSERT_EQ(r.runCells.size(), 4u);
    for (size_t i = 0; i < runs.size(); ++i) {
        const SweepInputs in = runTableInputsOf(sweepInputsOf(st), st.Layers, runs[i], true);
        expectSameCells(r.runCells[i], runLimitStateCheck(in, runs[i]).cells);
    }
    std::vector<int> governing;
    for (size_t c = 0; c < r.cells.size(); ++c) {
        const LimitStateCell& cell = r.cells[c];
        governing.push_back(cell.governing);
        expectSameCells({cell}, {r.runCells[cell.governing][c]});
        for (const std::vector<LimitStateCell>& run : r.runCells)
            EXPECT_GE(runsLargerUtilisation(cell), runsLargerUtilisation(run[c])) << c;
    }
    // Long-term sliding governs at every depth (Hd / Rh,d 0.926, 0.774, 0.728). At D 2 m the base
    // is 0.5 m below the water table: the uplift 0.5 x 4 m2 x 9.80665 = 19.61 kN lightens Nfav
    // from 360 to 340.39 kN (sliding 0.688 x 360 / 340.39 = 0.728) and Nd by 1.3 x 19.61 kN, so
    // short-term bearing falls from 0.741 to 0.706.
    EXPECT_EQ(governing, (std::vector<int>{0, 0, 0}));
    const LimitStateResult one = singleRunOf(r, 3);
    EXPECT_EQ(one.combination, LimitStateCombination::Ntc2018Seismic);
    ASSERT_EQ(one.runs.size(), 1u);
    EXPECT_EQ(one.runs.front().settings.key,
              keyOf(LimitStateCombination::Ntc2018Seismic, Drainage::Undrained));
    expectSameCells(one.cells, r.runCells[3]);
}

}  // namespace
}  // namespace terval
