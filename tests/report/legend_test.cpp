/*
 * Checks drawFormulaLegend: for each method, drainage check and load option it draws a bold italic
 * title, then the formula in bold and the explanation lines in italic. These lines are centred in
 * the right two thirds of the page at fixed y positions, next to a single vertical rule at x = W.
 * The parameterized test runs every LegendCase through the same expectations. The second test
 * covers the optional argument that, for EN 1997-1 Annex D, swaps the allowable-pressure formula
 * for the one of qlim.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "report/report_page.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

// One legend variant: the selections that choose it, the title, and every following line in
// drawing order.
struct LegendCase {
    MethodCode method;
    Drainage check;
    LoadOption load;
    const char* title;
    std::vector<std::pair<double, const char*>> lines;  // Y and text, the formula first
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const LegendCase& c, std::ostream* os) {
    *os << methodName(c.method) << ' ' << checkName(c.check) << ' ' << loadName(c.load);
}

class LegendTest : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LegendTest, TitleFormulaAndExplanations) {
    const LegendCase& k = GetParam();
    ProjectState st = makeState(k.method);
    st.Selections.check = k.check;
    st.Selections.load = k.load;
    RecordingCanvas c;
    drawFormulaLegend(c, st);

    const auto texts = c.texts();
    // The count is exact, so any extra or missing explanation line fails the case.
    ASSERT_EQ(texts.size(), 1 + k.lines.size());
    EXPECT_EQ(texts[0].text, k.title);
    // The title is centred by the width of "Formula usata per il calcolo" in non-bold italic, not
    // by its own text, so every title starts at the same x.
    EXPECT_DOUBLE_EQ(texts[0].x,
                     W / 3 + (2 * W / 3 - tw("Formula usata per il calcolo", 10, false, true)) / 2);
    // The title sits half a 10-point line below 5000, just under the top of the rule that starts
    // at 5050.
    EXPECT_DOUBLE_EQ(texts[0].y, 5000 + h(10) / 2);
    EXPECT_TRUE(texts[0].state.bold && texts[0].state.italic);

    for (size_t i = 0; i < k.lines.size(); ++i) {
        const auto& op = texts[i + 1];
        const QString text = QString::fromUtf8(k.lines[i].second);
        // Only the first listed line, the formula, is bold; the width used to centre each line
        // follows the same bold setting.
        const bool formula = i == 0;
        EXPECT_EQ(op.text, text);
        EXPECT_EQ(op.state.fontSize, 9);
        EXPECT_EQ(op.state.bold, formula);
        EXPECT_TRUE(op.state.italic);
        EXPECT_DOUBLE_EQ(op.x, W / 3 + (2 * W / 3 - tw(text, 9, formula, true)) / 2);
        // Each line is drawn a quarter of a 9-point line below the y listed in its case.
        EXPECT_DOUBLE_EQ(op.y, k.lines[i].first + h(9) / 4);
    }

    const auto lines = c.lines();
    ASSERT_EQ(lines.size(), 1u);
    // The rule runs at x = W from 5050 to 7400, the lower end lying below the last listed line at
    // 7000.
    EXPECT_DOUBLE_EQ(lines[0].x, W);
    EXPECT_EQ(lines[0].y, 5050);
    EXPECT_EQ(lines[0].y2, 7400);
}

// Terzaghi leaves a gap after the formula and spaces its explanations 300 apart, from 6400 to
// 7000.
const std::vector<std::pair<double, const char*>> kTerzaghiDrained = {
    {5400, "Qamm = (C' Nc Sc + q Nq + 0.5 y B Ny Sy) / F"},
    {6400, "q = press. litostatica efficace sul piano di posa fondazione"},
    {6700, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
    {7000, "Sc, Sy = fattori correttivi di forma della fondazione"}};

// The Brinch Hansen and Vesic lists start at 5900 and are spaced 200 apart, up to 6900 for the
// seventh line.
const std::vector<std::pair<double, const char*>> kHansenDrainedInclined = {
    {5400, "Qamm = (C' Nc Dc Ic Gc Bc + q Nq Dq Iq Gq Bq + 0.5 y B Ny Dy Iy Gy By) / F"},
    {5900, "q = press. litostatica efficace sul piano di posa fondazione"},
    {6100, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
    {6300, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
    {6500, "Ic, Iq, Iy = fattori correttivi di inclinazione del carico"},
    {6700, "Gc, Gq, Gy = fattori correttivi di inclinazione del pendio"},
    {6900, "Bc, Bq, By = fattori correttivi di inclinazione base fondazione"}};

INSTANTIATE_TEST_SUITE_P(
    Variants, LegendTest,
    ::testing::Values(
        // Terzaghi prints the same lines for a vertical and an inclined load.
        LegendCase{MethodCode::TerzaghiStrip, Drainage::Drained, LoadOption::Vertical,
                   "FORMULA DI TERZAGHI", kTerzaghiDrained},
        LegendCase{MethodCode::TerzaghiCircular, Drainage::Drained, LoadOption::InclinedB,
                   "FORMULA DI TERZAGHI", kTerzaghiDrained},
        LegendCase{MethodCode::TerzaghiSquare,
                   Drainage::Undrained,
                   LoadOption::Vertical,
                   "FORMULA DI TERZAGHI",
                   {{5400, "Qamm = (Cu Nc Sc' + q) / F"},
                    {6400, "q = press. litostatica efficace sul piano di posa fondazione"},
                    {6700, "Nc = fattore adimensionale capacità portante"},
                    {7000, "Sc' = fattore correttivo di forma della fondazione"}}},
        LegendCase{MethodCode::Meyerhof,
                   Drainage::Drained,
                   LoadOption::Vertical,
                   "FORMULA DI MEYERHOF",
                   {{5400, "Qamm = (C' Nc Sc Dc + q Nq Sq Dq + 0.5 y B Ny Sy Dy) / F"},
                    {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6500, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
                    {6700, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
                    {6900, "Sc, Sq, Sy = fattori correttivi di forma della fondazione"}}},
        LegendCase{MethodCode::Meyerhof,
                   Drainage::Drained,
                   LoadOption::InclinedL,
                   "FORMULA DI MEYERHOF",
                   {{5400, "Qamm = (C' Nc Dc Ic + q Nq Dq Iq + 0.5 y B Ny Dy Iy) / F"},
                    {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6500, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
                    {6700, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
                    {6900, "Ic, Iq, Iy = fattori correttivi di inclinazione del carico"}}},
        LegendCase{MethodCode::Meyerhof,
                   Drainage::Undrained,
                   LoadOption::Vertical,
                   "FORMULA DI MEYERHOF",
                   {{5400, "Qamm = (Cu Nc Dc' Sc' + q) / F"},
                    {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6500, "Nc = fattore adimensionale capacità portante"},
                    {6700, "Dc' = fattore correttivo di profondità del piano di posa"},
                    {6900, "Sc' = fattore correttivo di forma della fondazione"}}},
        LegendCase{MethodCode::Meyerhof,
                   Drainage::Undrained,
                   LoadOption::InclinedB,
                   "FORMULA DI MEYERHOF",
                   {{5400, "Qamm = (Cu Nc Dc' Ic' + q) / F"},
                    {6300, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6500, "Nc = fattore adimensionale capacità portante"},
                    {6700, "Dc' = fattore correttivo di profondità del piano di posa"},
                    {6900, "Ic' = fattore correttivo di inclinazione del carico"}}},
        LegendCase{
            MethodCode::BrinchHansen,
            Drainage::Drained,
            LoadOption::Vertical,
            "FORMULA DI BRINCH HANSEN",
            {{5400, "Qamm = (C' Nc Dc Sc Gc Bc + q Nq Dq Sq Gq Bq + 0.5 y B Ny Dy Sy Gy By) / F"},
             {5900, "q = press. litostatica efficace sul piano di posa fondazione"},
             {6100, "Nc, Nq, Ny = fattori adimensionali capacità portante"},
             {6300, "Dc, Dq, Dy = fattori correttivi di profondità piano di posa"},
             {6500, "Sc, Sq, Sy = fattori correttivi di forma della fondazione"},
             {6700, "Gc, Gq, Gy = fattori correttivi di inclinazione del pendio"},
             {6900, "Bc, Bq, By = fattori correttivi di inclinazione base fondazione"}}},
        // Brinch Hansen and Vesic print identical legends.
        LegendCase{MethodCode::BrinchHansen, Drainage::Drained, LoadOption::InclinedL,
                   "FORMULA DI BRINCH HANSEN", kHansenDrainedInclined},
        LegendCase{MethodCode::Vesic, Drainage::Drained, LoadOption::InclinedB, "FORMULA DI VESIC",
                   kHansenDrainedInclined},
        LegendCase{MethodCode::Vesic,
                   Drainage::Undrained,
                   LoadOption::Vertical,
                   "FORMULA DI VESIC",
                   {{5400, "Qamm = (Cu Nc (1 + Dc' + Sc' - Gc' - Bc') + q) / F"},
                    {5900, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6100, "Nc = fattore adimensionale capacità portante"},
                    {6300, "Dc' = fattore correttivo di profondità del piano di posa"},
                    {6500, "Sc' = fattore correttivo di forma della fondazione"},
                    {6700, "Gc' = fattore correttivo di inclinazione del pendio"},
                    {6900, "Bc' = fattore correttivo di inclinazione base fondazione"}}},
        LegendCase{MethodCode::BrinchHansen,
                   Drainage::Undrained,
                   LoadOption::InclinedL,
                   "FORMULA DI BRINCH HANSEN",
                   {{5400, "Qamm = (Cu Nc (1 + Dc' - Ic' - Gc' - Bc') + q) / F"},
                    {5900, "q = pressione litostatica efficace sul piano di posa fondazione"},
                    {6100, "Nc = fattore adimensionale capacità portante"},
                    {6300, "Dc' = fattore correttivo di profondità del piano di posa"},
                    {6500, "Ic' = fattore correttivo di inclinazione del carico"},
                    {6700, "Gc' = fattore correttivo di inclinazione del pendio"},
                    {6900, "Bc' = fattore correttivo di inclinazione base fondazione"}}}));

// With a check chosen, EN 1997-1 Annex D prints the formula of qlim, without "/ F" (the check
// divides by its partial factor); the other methods keep theirs.
TEST(Legend, AnnexDWithACheckPrintsQlim) {
    // checkChosen is passed as the third argument; the parameterized test above uses the
    // two-argument form.
    struct Case {
        MethodCode method;
        Drainage check;
        bool checkChosen;
        const char* formula;
    };
    // Only Annex D with the flag set switches to qlim. The same method without it keeps "Qamm ...
    // / F", and Terzaghi prints its usual formula even with the flag set.
    const Case cases[] = {
        {MethodCode::Ec7AnnexD, Drainage::Drained, true,
         "qlim = C' Nc Bc Sc Ic + q Nq Bq Sq Iq + 0.5 y B Ny By Sy Iy"},
        {MethodCode::Ec7AnnexD, Drainage::Undrained, true, "qlim = Cu Nc Bc' Sc' Ic' + q"},
        {MethodCode::Ec7AnnexD, Drainage::Undrained, false, "Qamm = (Cu Nc Bc' Sc' Ic' + q) / F"},
        {MethodCode::TerzaghiSquare, Drainage::Undrained, true, "Qamm = (Cu Nc Sc' + q) / F"}};
    for (const Case& k : cases) {
        ProjectState st = makeState(k.method);
        st.Selections.check = k.check;
        RecordingCanvas c;
        drawFormulaLegend(c, st, k.checkChosen);
        EXPECT_TRUE(c.hasText(k.formula)) << k.formula;
    }
}

}  // namespace
}  // namespace terval::test
