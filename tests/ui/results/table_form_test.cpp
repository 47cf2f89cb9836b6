/*
 * Tests TableForm, the windowless side of the Qamm table, by building a state with makeState,
 * filling its grids either by RunSweep or by writing chosen cells, calling activate() and reading
 * the result back. form.text(r, c) covers a whole sheet: row 0 and column 0 hold the "B = …" and
 * "D = …" headers and the corner is empty, so the value at (r, c) is the grid's cell at width
 * index c - 1 and depth index r - 1. FakeView and FakeHost record the order in which the form
 * drives its window and the main window, so the tests can check the order of activation and
 * closing as well as the texts.
 */
#include "ui/results/table_form.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "common/number_text.h"
#include "locales.h"
#include "project/sweep/state_sweep.h"
#include "project_states.h"
#include "table_test_support.h"

namespace terval {
namespace {

using test::FakeHost;
using test::makeState;
using test::setRanges;

using test::kItalian;

// Records the order in which the form drives its window.
struct FakeView : TableFormView {
    // Each override only records its name, so a test can compare the whole sequence; activation
    // gives "centre", "begin", "end" and closing starts with "hide".
    void centre() override { calls << "centre"; }
    void beginRefill() override { calls << "begin"; }
    void endRefill() override { calls << "end"; }
    void hideWindow() override { calls << "hide"; }
    QStringList calls;
};

// Every text, headers included, row by row, so the whole table from two activations can be
// compared with one equality.
QStringList allTexts(const TableForm& form) {
    QStringList texts;
    for (int r = 0; r < form.rows(); ++r)
        for (int c = 0; c < form.columns(); ++c) texts << form.text(r, c);
    return texts;
}

// Loops start at 1 to skip the header row and column: only value cells count, and a cell counts
// once its text is not empty.
int filledCells(const TableForm& form) {
    int filled = 0;
    for (int r = 1; r < form.rows(); ++r)
        for (int c = 1; c < form.columns(); ++c) filled += form.text(r, c).isEmpty() ? 0 : 1;
    return filled;
}

struct SizeCase {
    const char* name;
    // Passed to makeState as strings in this order, which is the same order that smallState in the
    // export test uses for widths and depths.
    int bMin, bMax, bStep, dMin, dMax, dStep;  // cm
    // Counts include the header row and column; for FourRowsSixColumns, widths 100 to 300 by 50
    // give 5 columns plus 1, depths 50 to 150 by 50 give 3 rows plus 1, and filled is 5 x 3 = 15.
    int rows, columns;
    QStringList columnHeaders, rowHeaders;
    int filled;
};

// Makes gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SizeCase& tc, std::ostream* os) { *os << tc.name; }

class TableSizeTest : public ::testing::TestWithParam<SizeCase> {};

// One case per row of kSizeCases; e.g. WidthRangeEndingBetweenSteps gives widths 100, 140, 180,
// 220 and a fifth header 260, while its 5 depths are all computed, so filled is 4 x 5 = 20.
TEST_P(TableSizeTest, SizesHeadersAndFilledCells) {
    const SizeCase& tc = GetParam();
    ProjectState state =
        makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                  {std::to_string(tc.bMin), std::to_string(tc.bMax), std::to_string(tc.bStep),
                   std::to_string(tc.dMin), std::to_string(tc.dMax), std::to_string(tc.dStep)});
    FakeHost host;
    RunSweep(state);
    TableForm form(state, host, kItalian);
    form.activate();

    ASSERT_EQ(form.rows(), tc.rows);
    ASSERT_EQ(form.columns(), tc.columns);
    // The corner of the sheet is always empty.
    EXPECT_EQ(form.text(0, 0), QString());
    QStringList columnHeaders, rowHeaders;
    for (int c = 1; c < form.columns(); ++c) columnHeaders << form.text(0, c);
    for (int r = 1; r < form.rows(); ++r) rowHeaders << form.text(r, 0);
    EXPECT_EQ(columnHeaders, tc.columnHeaders);
    EXPECT_EQ(rowHeaders, tc.rowHeaders);
    EXPECT_EQ(filledCells(form), tc.filled);
    // Every shown value is the one the sweep stored, in the general form of the locale.
    for (int r = 1; r < form.rows(); ++r)
        for (int c = 1; c < form.columns(); ++c) {
            const QString text = form.text(r, c);
            // Empty cells are skipped here; filledCells has already checked how many there must
            // be.
            if (!text.isEmpty()) {
                EXPECT_EQ(text,
                          generalSingle(state.Result.Grids.QammGrid.at(c - 1, r - 1), kItalian))
                    << r << "," << c;
            }
        }
}

// clang-format off
const SizeCase kSizeCases[] = {
    {"FourRowsSixColumns", 100, 300, 50, 50, 150, 50, 4, 6,
     {"B = 100", "B = 150", "B = 200", "B = 250", "B = 300"}, {"D = 50", "D = 100", "D = 150"}, 15},
    {"MinimumDepthFive", 100, 100, 100, 5, 25, 10, 4, 2,
     {"B = 100"}, {"D = 05", "D = 15", "D = 25"}, 3},
    // A width range ending between two steps: the last column has a header and no values.
    {"WidthRangeEndingBetweenSteps", 100, 250, 40, 50, 200, 40, 6, 6,
     {"B = 100", "B = 140", "B = 180", "B = 220", "B = 260"},
     {"D = 50", "D = 90", "D = 130", "D = 170", "D = 210"}, 20},
    {"WideFooting", 1250, 1250, 50, 100, 100, 50, 2, 2, {"B = 1250"}, {"D = 100"}, 1},
    // qB comes out as 5.9999995 in single precision; all seven widths are still computed.
    {"SinglePrecisionQuotient", 10, 70, 10, 50, 50, 10, 2, 8,
     {"B = 10", "B = 20", "B = 30", "B = 40", "B = 50", "B = 60", "B = 70"}, {"D = 50"}, 7},
    // An exact half rounds to even: three columns of values.
    {"HalfRoundsToEven", 100, 200, 40, 50, 50, 10, 2, 4,
     {"B = 100", "B = 140", "B = 180"}, {"D = 50"}, 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ranges, TableSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // The case name becomes the suffix of the test's name, so each name
                             // must be unique and made of letters and digits only.
                             return std::string(info.param.name);
                         });

// Depths 0, 50 and 100 give 3 rows plus the header row; a depth under 10 is written with two
// digits, "D = 00" as "D = 05" in MinimumDepthFive.
TEST(TableFormTest, DepthZeroHeader) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "100", "50", "0", "100", "50"});
    FakeHost host;
    RunSweep(state);
    TableForm form(state, host, kItalian);
    form.activate();
    ASSERT_EQ(form.rows(), 4);
    EXPECT_EQ(form.text(1, 0), "D = 00");
    EXPECT_EQ(form.text(2, 0), "D = 50");
    EXPECT_EQ(form.text(3, 0), "D = 100");
}

// Chosen cells in place of a sweep's: the table's extent, and these values in its grid.
struct Cell {
    int k, n;
    float value;
};

// Unlike stateWithCells in the export test, it drops any cell whose width index k or depth index n
// falls outside the table, so a test can list such cells without writing past the grid. Grids are
// reset first, so every cell not listed has no value.
void withCells(ProjectState& state, std::vector<Cell> cells) {
    const TableSize size = computeTableSize(state);
    state.Result.Extent = gridExtentOf(sweepInputsOf(state));
    state.Result.Widths = size.widths;
    state.Result.Depths = size.depths;
    state.Result.Grids.resetQamm(size.widths, size.depths);
    for (const Cell& cell : cells)
        if (cell.k < size.widths && cell.n < size.depths)
            state.Result.Grids.setQamm(cell.k, cell.n, cell.value);
}

TEST(TableFormTest, CellTextsInTheUsersLocale) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "100", "50"});  // 3 rows x 4 columns
    FakeHost host;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // With 3 widths and 2 depths, the cells at (3, 0) and (0, 2) are the outside ones that
    // withCells drops.
    withCells(state, {{0, 0, 12.35f},
                      {1, 0, 7.5f},
                      {2, 0, 100.0f},
                      {0, 1, 0.01f},
                      {1, 1, nan},
                      {2, 1, inf},
                      {3, 0, 1.0f},    // outside the table
                      {0, 2, 1.0f}});  // outside the table
    TableForm form(state, host, kItalian);
    form.activate();
    ASSERT_EQ(form.rows(), 3);
    ASSERT_EQ(form.columns(), 4);
    // Value cell (1, 1) is grid cell (0, 0): 12.35 in the Italian locale takes the decimal comma;
    // 100.0 shows no decimals.
    EXPECT_EQ(form.text(1, 1), "12,35");
    EXPECT_EQ(form.text(1, 2), "7,5");
    EXPECT_EQ(form.text(1, 3), "100");
    EXPECT_EQ(form.text(2, 1), "0,01");
    // No text can be made of a value that is not a number: the cell stays empty.
    EXPECT_EQ(form.text(2, 2), QString());
    EXPECT_EQ(form.text(2, 3), QString());
    // The NaN and infinite cells stay empty and the two cells outside the table were never
    // written, which leaves 4 of the 6 value cells.
    EXPECT_EQ(filledCells(form), 4);
    EXPECT_EQ(form.text(3, 1), QString());
    // Past the last row and the last column the form answers with an empty text.
    EXPECT_EQ(form.text(1, 4), QString());

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Same state in another locale: only the decimal separator changes.
    TableForm englishForm(state, host, english);
    englishForm.activate();
    EXPECT_EQ(englishForm.text(1, 1), "12.35");
}

// A Qamm of 0 is a value the window shows as any other; a cell the sweep could not compute is
// empty.
TEST(TableFormTest, AZeroIsShownAndACellWithoutAValueIsNot) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "100", "50"});  // 3 rows x 4 columns
    FakeHost host;
    // Only three cells are set; the other three stay as resetQamm left them, and the count of 3
    // shows that the zeros count as filled.
    withCells(state, {{0, 0, 0.0f}, {1, 0, 0.0f}, {0, 1, 3.5f}});
    TableForm form(state, host, kItalian);
    form.activate();
    EXPECT_EQ(form.text(1, 1), "0");
    EXPECT_EQ(form.text(1, 2), "0");
    EXPECT_EQ(form.text(2, 1), "3,5");
    EXPECT_EQ(form.text(1, 3), QString());
    EXPECT_EQ(form.text(2, 2), QString());
    EXPECT_EQ(filledCells(form), 3);
}

// The state is made for TerzaghiStrip and then given each method in turn. Before activation the
// caption is the same generic Terzaghi text for every method; activation switches it to the
// method's own caption, and the three Terzaghi shapes share one.
TEST(TableFormTest, CaptionByMethod) {
    const QString terzaghi =
        "METODO DI TERZAGHI (1943) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)";
    const struct {
        MethodCode method;
        QString caption;
    } cases[] = {
        {MethodCode::TerzaghiStrip, terzaghi},
        {MethodCode::TerzaghiSquare, terzaghi},
        {MethodCode::TerzaghiCircular, terzaghi},
        {MethodCode::Meyerhof,
         "METODO DI MEYERHOF (1951) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)"},
        {MethodCode::BrinchHansen,
         "METODO DI BRINCH HANSEN (1970) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)"},
        {MethodCode::Vesic, "METODO DI VESIC (1974) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)"},
    };
    for (const auto& tc : cases) {
        ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                       {"100", "200", "50", "50", "100", "50"});
        state.MethodCode = tc.method;
        FakeHost host;
        TableForm form(state, host, kItalian);
        EXPECT_EQ(form.caption(), "METODO DI TERZAGHI - TABELLA VALORI Qamm (t/mq)");
        form.activate();
        EXPECT_EQ(form.caption(), tc.caption) << test::methodName(tc.method);
    }
}

// The grids are copied before activation so the shown cell can be checked against what the sweep
// stored. Activation hides the input sections once and drives the view with one centre, then one
// begin and end pair around the refill.
TEST(TableFormTest, ActivationShowsTheLastSweepInOneRefill) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "100", "50"});
    RunSweep(state);
    const ResultGrids before = state.Result.Grids;
    FakeHost host;
    FakeView view;
    TableForm form(state, host, kItalian);
    form.setView(&view);
    form.activate();
    EXPECT_EQ(host.hides, 1);
    EXPECT_EQ(form.text(2, 0), "D = 100");
    EXPECT_EQ(form.caption(), tableCaption(MethodCode::TerzaghiStrip));
    EXPECT_EQ(view.calls, QStringList({"centre", "begin", "end"}));
    EXPECT_EQ(form.text(1, 1), generalSingle(before.QammGrid.at(0, 0), kItalian));
}

// Widths 100 to 300 by 50 give 5 columns and depths 50 to 200 by 30 give 6 rows, 50 through 200,
// so all 5 x 6 cells are filled. A second sweep and a second activation change neither the texts
// nor QammMax and QammMin.
TEST(TableFormTest, TwoActivationsGiveTheSameTable) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "300", "50", "50", "200", "30"});
    state.Layers[0] = SoilLayer{2.0, 0.5, 28.0, 1.9};
    state.Layers[1] = SoilLayer{kUnbounded, 2.0, 32.0, 2.0};
    state.LayerCount = 2;
    FakeHost host;
    RunSweep(state);
    RunSweep(state);
    TableForm form(state, host, kItalian);
    form.activate();
    const QStringList first = allTexts(form);
    const float max = state.Result.QammMax, min = state.Result.QammMin;
    form.activate();
    EXPECT_EQ(allTexts(form), first);
    EXPECT_EQ(state.Result.QammMax, max);
    EXPECT_EQ(state.Result.QammMin, min);
    EXPECT_EQ(filledCells(form), 5 * 6);
}

// The click handlers call hooks that are still unset, and nothing happens. Once the hooks are set,
// each click runs only its own hook. No button hands back the main window, so returns stays 0.
TEST(TableFormTest, ButtonsRunTheirHooks) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "200", "50", "50", "100", "50"});
    FakeHost host;
    TableForm form(state, host, kItalian);
    // Not connected yet: nothing happens.
    form.parametersClicked();
    form.graphClicked();
    form.printClicked();
    QStringList clicked;
    form.onParameters = [&] { clicked << "parameters"; };
    form.onGraph = [&] { clicked << "graph"; };
    form.onPrint = [&] { clicked << "print"; };
    form.parametersClicked();
    form.graphClicked();
    form.printClicked();
    EXPECT_EQ(clicked, QStringList({"parameters", "graph", "print"}));
    EXPECT_EQ(host.returns, 0);
}

// Widths 100 to 300 give 5 and depths 50 to 150 give 3, so (4, 2) is the grid's last cell, and
// closing must leave it as it was.
TEST(TableFormTest, CloseReturnsToTheMainWindowAndLeavesTheResults) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "300", "50", "50", "150", "50"});
    RunSweep(state);
    const float qamm = state.Result.Grids.QammGrid.at(4, 2);
    FakeHost host;
    FakeView view;
    TableForm form(state, host, kItalian);
    form.setView(&view);
    form.activate();
    view.calls.clear();
    // The result windows opened from the table close after it, and before the main window is
    // handed back.
    form.closesWith([&] { view.calls << "parameters"; });
    form.closesWith([&] { view.calls << "graph"; });
    host.onReturn = [&] { view.calls << "main"; };

    // The order is: the window is hidden, then the closesWith callbacks run in the order they were
    // added, then returnFromTable runs, whose onReturn adds "main".
    form.closeClicked();
    EXPECT_EQ(state.Result.Grids.QammGrid.at(4, 2), qamm);
    EXPECT_EQ(view.calls, QStringList({"hide", "parameters", "graph", "main"}));
    EXPECT_EQ(host.returns, 1);
}

// Widths 100 to 250 by 40 give 4 widths and a 260 header. Column 5 held B = 300 values from the
// first sweep and must be empty now. The last range, one depth and widths 100 and 150, gives a 2 x
// 3 sheet with 2 values.
TEST(TableFormTest, SmallerRerunKeepsNoEarlierValue) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"100", "300", "50", "50", "150", "50"});
    FakeHost host;
    RunSweep(state);
    TableForm form(state, host, kItalian);
    form.activate();
    ASSERT_EQ(filledCells(form), 15);

    // Coming back to the table with a range that ends between two steps: the column past the
    // last width was filled before and must be empty now.
    setRanges(state, {"100", "250", "40", "50", "150", "50"});
    RunSweep(state);
    form.activate();
    ASSERT_EQ(form.columns(), 6);
    for (int r = 1; r < form.rows(); ++r) EXPECT_EQ(form.text(r, 5), QString()) << r;
    EXPECT_EQ(form.text(0, 5), "B = 260");

    form.closeClicked();
    setRanges(state, {"100", "150", "50", "50", "50", "50"});
    RunSweep(state);
    form.activate();
    EXPECT_EQ(form.rows(), 2);
    EXPECT_EQ(form.columns(), 3);
    EXPECT_EQ(filledCells(form), 2);
}

// No sweep runs before the first activation: with 1000 widths the form shows only the empty
// corner, and text past it is empty. With 201 widths there are 201 columns plus the header column.
TEST(TableFormTest, RangeBeyondTheGridsShowsNoTable) {
    ProjectState state = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                   {"1", "1000", "1", "50", "100", "50"});  // 1000 widths
    FakeHost host;
    TableForm form(state, host, kItalian);
    form.activate();
    EXPECT_EQ(form.rows(), 1);
    EXPECT_EQ(form.columns(), 1);
    EXPECT_EQ(form.text(0, 1), QString());

    setRanges(state, {"1", "201", "1", "50", "100", "50"});  // 201 widths: the most the grids hold
    RunSweep(state);
    form.activate();
    EXPECT_EQ(form.columns(), 202);
}

}  // namespace
}  // namespace terval
