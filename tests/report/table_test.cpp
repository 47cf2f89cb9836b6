/*
 * Checks the Qamm table and the foundation-data column of the report by drawing them on a
 * RecordingCanvas and comparing the recorded texts, rules and boxes with positions worked out from
 * the page width W, the canvas's measures tw and h, and fixed y values. States come from makeState
 * and fillGrid, so each test sets only the method, ranges, grid values or load options it is
 * about. The table tests read cell values back through redTexts, and the foundation-data tests
 * read the left column's lines at x 50.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"
#include "report/report_page.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

// Width of one table column. The 15 vertical rules at W/3 + j·cq, for j 0..14, run from W/3 to W/3
// + 14·W/21 = W, which is the right two thirds of the page. With W 10575, cq is about 503.6.
const double cq = W / 21;

// Cell values in drawing order. In these tests the cells are the only texts drawn in red, so
// headings and labels drop out.
std::vector<RecordingCanvas::Op> redTexts(const RecordingCanvas& c) {
    std::vector<RecordingCanvas::Op> out;
    for (const auto& op : c.texts())
        if (op.state.textColor == kRed) out.push_back(op);
    return out;
}

// Meyerhof with default ranges. The title is centred on 2W/3, the middle of the table's span
// W/3..W. There are 24 rules in a fixed order, and the corner cell carries D low on the left and B
// at the top.
TEST(QammTable, FrameRulesAndCornerLabels) {
    ProjectState st = makeState(MethodCode::Meyerhof);
    RecordingCanvas c;
    drawQammTable(c, st, italianInputs());

    const auto& title = c.findText("VALORI CAPACITA' PORTANTE AMMISSIBILE (t/mq)");
    EXPECT_DOUBLE_EQ(
        title.x,
        2 * W / 3 - tw("VALORI CAPACITA' PORTANTE AMMISSIBILE (t/mq)", 10, true, true) / 2);
    EXPECT_DOUBLE_EQ(title.y, 2850 + h(10) / 2);

    const auto lines = c.lines();
    // 8 horizontal rules, then 15 vertical ones, then the corner diagonal; the indices below rely
    // on that order.
    ASSERT_EQ(lines.size(), 8u + 15u + 1u);
    // Rows every 250 from 3300 down to 5050, each running across to W.
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(lines[r].y, 3300 + 250 * r);
        EXPECT_DOUBLE_EQ(lines[r].x2, W);
    }
    // Columns from W/3 every cq, each running down to the bottom rule at 5050.
    for (int j = 0; j <= 14; ++j) {
        EXPECT_DOUBLE_EQ(lines[8 + j].x, W / 3 + j * cq);
        EXPECT_EQ(lines[8 + j].y2, 5050);
    }
    // The diagonal ends at the corner cell's lower right, at x W/3 + cq and y 3550.
    EXPECT_DOUBLE_EQ(lines.back().x2, W / 3 + cq);
    EXPECT_EQ(lines.back().y2, 3550);

    const auto& d = c.findText("D");
    EXPECT_DOUBLE_EQ(d.x, W / 3 + 50);
    EXPECT_DOUBLE_EQ(d.y, 3550 - h(8));
    EXPECT_TRUE(d.state.bold && !d.state.italic);
    const auto& b = c.findText("B");
    EXPECT_DOUBLE_EQ(b.x, W / 3 + 350);
    EXPECT_EQ(b.y, 3305);
    // The table hands the canvas back with black text after drawing red cells.
    EXPECT_EQ(c.state().textColor, kBlack);
}

// Headings always run to 13 widths and 6 depths, whatever the sweep covers. Cells come only from
// the sweep's extent, which makeState fixes before fillGrid runs. The 99 at k 3 and the whole
// third row (30) lie outside that 3 × 2 extent and are not drawn.
TEST(QammTable, HeadingsGoOnBeyondTheSweepCellsDoNot) {
    // Three widths (100, 150, 200 cm), two depths (50, 100 cm).
    ProjectState st = makeState(MethodCode::TerzaghiStrip);
    fillGrid(st, {{12.5f, 12.0f, 13.25f, 99.0f}, {20.0f, 21.0f, 22.0f}, {30.0f}});
    RecordingCanvas c;
    drawQammTable(c, st, italianInputs());

    // The width heading row at y 3305 holds the corner "B" first, then 100, 150 … 700 for j 1..13,
    // each 50 right of its column's rule.
    const auto widths = textsAt(c, 3305);
    ASSERT_EQ(widths.size(), 14u);  // "B" and 13 widths
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(widths[j].text, QString::number(50 + 50 * j));
        EXPECT_DOUBLE_EQ(widths[j].x, W / 3 + 50 + j * cq);
    }
    for (int k = 1; k <= 6; ++k) {
        // Depth k sits in row k and reads 50·k cm. It prints 50 at 3785 − h(8) for k 1, up to 300
        // for k 6, each bold and alone on its line.
        const auto row = textsAt(c, 3540 + 245 * k - h(8));
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].text, QString::number(50 * k));
        EXPECT_DOUBLE_EQ(row[0].x, W / 3 + 50);
        EXPECT_TRUE(row[0].state.bold);
    }

    const auto cells = redTexts(c);
    struct Cell {
        int k, n;
        const char* text;
    };
    // A whole value without a trailing separator, each centred by its own width.
    const Cell expected[] = {{0, 0, "12,5"}, {1, 0, "12"}, {2, 0, "13,25"},
                             {0, 1, "20"},   {1, 1, "21"}, {2, 1, "22"}};
    ASSERT_EQ(cells.size(), std::size(expected));
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& e = expected[i];
        EXPECT_EQ(cells[i].text, e.text);
        // Cell (k, n) lies in column k + 1, past the corner column, centred 250 in. For k 0 that
        // gives W/3 + cq + 250 − tw(text)/2. Its row is n + 1, at 3790 + 250·n − h(8).
        EXPECT_DOUBLE_EQ(cells[i].x, W / 3 + (e.k + 1) * cq + 250 - tw(e.text, 8) / 2);
        EXPECT_DOUBLE_EQ(cells[i].y, 3790 + 250 * e.n - h(8));
        EXPECT_FALSE(cells[i].state.bold);
    }
}

// A cell without a value is left empty and the row goes on; a Qamm of 0 is printed as any value.
TEST(QammTable, OnlyTheCellsWithoutAValueAreEmpty) {
    // Vesic over 100..400 by 50 and 50..300 by 50 gives 7 × 6 cells, so every filled cell lies
    // inside the extent. Row 0's third value and row 1's first value are left empty. A 0 is
    // printed like any other value, and short rows simply end.
    ProjectState st = makeState(MethodCode::Vesic, {"100", "400", "50", "50", "300", "50"});
    const float x = kNoValue;
    fillGrid(st, {{1, 2, x, 4, 5}, {x, 7, 0}, {9, 10, 11, 12}});
    RecordingCanvas c;
    drawQammTable(c, st, italianInputs());
    QStringList texts;
    for (const auto& op : redTexts(c)) texts << op.text;
    EXPECT_EQ(texts, QStringList({"1", "2", "4", "5", "7", "0", "9", "10", "11", "12"}));
}

// Five-digit numbers: every cell in the same smaller font, each narrower than its cell less a
// margin, so that neighbours never run into each other ("111,34112,68").
TEST(QammTable, CellsFitTheirNumbersInOneFont) {
    // Each case fills one row with seven values q..q+6, matching the 7-width extent, and every
    // cell must share one font. For example, 111.34 gives 7 pt and "111,34"; 1111.34 drops to 6.5
    // pt and one decimal, "1111,3"; 11111.34 stays at 6.5 pt with no decimals; 12.5 keeps 8 pt.
    struct Case {
        float q;        // the table's widest values, every cell q + k
        double points;  // the font every cell takes
        const char* first;
    };
    const Case cases[] = {{111.34f, 7, "111,34"},
                          {1111.34f, 6.5, "1111,3"},
                          {11111.34f, 6.5, "11111"},
                          {12.5f, 8, "12,5"}};
    for (const Case& e : cases) {
        SCOPED_TRACE(e.first);
        ProjectState st = makeState(MethodCode::Vesic, {"100", "400", "50", "50", "300", "50"});
        fillGrid(st, {{e.q, e.q + 1, e.q + 2, e.q + 3, e.q + 4, e.q + 5, e.q + 6}});
        RecordingCanvas c;
        drawQammTable(c, st, italianInputs());
        const auto cells = redTexts(c);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[0].text, e.first);
        for (const auto& cell : cells) {
            EXPECT_EQ(cell.state.fontSize, e.points) << cell.text.toStdString();
            // Each text, measured in its own font, leaves at least 60 of its cq-wide column free,
            // which keeps neighbouring numbers apart.
            EXPECT_LE(tw(cell.text, cell.state.fontSize), cq - 60) << cell.text.toStdString();
        }
    }
}

// Brinch Hansen over 100..1500 by 50 and 50..500 by 50 fills 29 × 10 cells, but only the first 13
// widths and 6 depths are drawn. The last drawn cell, k 12 and n 5, holds 100 + 12 + 0.5 = 112.5,
// printed "112,5" in column 13 at 8 pt.
TEST(QammTable, OnlyTheFirstThirteenWidthsAndSixDepths) {
    ProjectState st = makeState(MethodCode::BrinchHansen, {"100", "1500", "50", "50", "500", "50"});
    st.Result.Grids.resetQamm(29, 10);
    for (int k = 0; k < 29; ++k)
        for (int n = 0; n < 10; ++n) st.Result.Grids.setQamm(k, n, 100.0f + k + n / 10.0f);
    RecordingCanvas c;
    drawQammTable(c, st, italianInputs());
    const auto cells = redTexts(c);
    ASSERT_EQ(cells.size(), 13u * 6u);
    EXPECT_EQ(cells.back().text, "112,5");
    EXPECT_DOUBLE_EQ(cells.back().x, W / 3 + 13 * cq + 250 - tw("112,5", 8) / 2);
    EXPECT_EQ(cells.back().state.fontSize, 8);
    EXPECT_DOUBLE_EQ(cells.back().y, 3790 + 250 * 5 - h(8));
}

// Texts drawn at x 50, the left margin where the foundation-data lines start, kept in drawing
// order.
std::vector<QString> leftTexts(const RecordingCanvas& c) {
    std::vector<QString> out;
    for (const auto& op : c.texts())
        if (op.x == 50) out.push_back(op.text);
    return out;
}

// A strip lists L, the B and D ranges and steps, the tilt, the load and both eccentricities. The
// typed tilt of 4 prints as 0°, and a strip gets no "ALTRI DATI" block.
TEST(FoundationData, StripPrintsLengthAndEccentricities) {
    ProjectState st = makeState(MethodCode::TerzaghiStrip);
    st.EccentricityB = 0.07;  // 7.000000000000001 cm in double
    st.EccentricityL = 0.125;
    st.BaseTiltAngle = 4;
    RecordingCanvas c;
    drawFoundationData(c, st, italianInputs());

    struct Line {
        const char* text;
        double y;
    };
    const Line expected[] = {
        {"LATO MAGGIORE (L): cm 1000", 3540 - h(8)},
        {"LATO MINORE (B): da cm 100 a cm 200", 3900 - h(8)},
        {"INCREMENTO DIMENSIONE LATO B: cm 50", 4145 - h(8)},
        {"PROF. PIANO POSA (D): da cm 50 a cm 100", 4390 - h(8)},
        {"INCREMENTO PROF. PIANO POSA: cm 50", 4635 - h(8)},
        {"INCLINAZIONE BASE FONDAZIONE 0°", 5000 - h(8)},
        {"CARICO VERTICALE", 5430 + h(8) / 4},
        {"ECCENTRICITA' DIREZIONE B: cm 7", 5920 + h(8) / 4},
        {"ECCENTRICITA' DIREZIONE L: cm 12,5", 6165 + h(8) / 4},
    };
    const auto texts = c.texts();
    std::vector<RecordingCanvas::Op> left;
    for (const auto& op : texts)
        if (op.x == 50) left.push_back(op);
    ASSERT_EQ(left.size(), std::size(expected));
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_DOUBLE_EQ(left[i].y, expected[i].y);
        EXPECT_EQ(left[i].state.fontSize, 8);
        EXPECT_FALSE(left[i].state.bold || left[i].state.italic);
    }
    EXPECT_EQ(st.BaseTiltAngle, 4);  // printing leaves the typed angle alone
    EXPECT_FALSE(c.hasText("ALTRI DATI"));

    const auto& geometry = c.findText("GEOMETRIA DELLA FONDAZIONE");
    // Block headings are centred in the left third, between 0 and W/3, at 10 pt.
    EXPECT_DOUBLE_EQ(geometry.x, (W / 3 - tw("GEOMETRIA DELLA FONDAZIONE", 10, false, true)) / 2);
    EXPECT_DOUBLE_EQ(geometry.y, 2850 + h(10) / 2);
    EXPECT_TRUE(geometry.state.bold && geometry.state.italic);
    const auto& load = c.findText("DATI APPLICAZIONE CARICO");
    EXPECT_DOUBLE_EQ(load.x, (W / 3 - tw("DATI APPLICAZIONE CARICO", 10, false, true)) / 2);
    EXPECT_DOUBLE_EQ(load.y, 5000 + h(10) / 2);

    const auto lines = c.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_DOUBLE_EQ(lines[1].x2, W);  // the bottom of the middle block, y = 7400
    EXPECT_EQ(lines[1].y, 7400);
    EXPECT_DOUBLE_EQ(lines[3].x, W / 3);
    EXPECT_EQ(lines[3].y2, 7400);
    EXPECT_EQ(lines[4].y, 5350);
    EXPECT_DOUBLE_EQ(lines[4].x2, W);
}

// Square and circular pads replace the L line with their type and drop both eccentricities,
// leaving 9 − 2 = 7 lines. The type comes first, at the top line's y, and the load line comes
// last.
TEST(FoundationData, PadsPrintTheirTypeAndNoEccentricities) {
    for (auto [method, type] :
         {std::pair{MethodCode::TerzaghiSquare, "FONDAZIONE TIPO PLINTO QUADRATO"},
          std::pair{MethodCode::TerzaghiCircular, "FONDAZIONE TIPO PLINTO CIRCOLARE"}}) {
        ProjectState st = makeState(method);
        RecordingCanvas c;
        drawFoundationData(c, st, italianInputs());
        const auto left = leftTexts(c);
        ASSERT_EQ(left.size(), 7u);
        EXPECT_EQ(left[0], type);
        EXPECT_EQ(c.findText(type).y, 3540 - h(8));
        EXPECT_EQ(left[6], "CARICO VERTICALE");
    }
}

// One load case: the method, the load option and the lines expected in the load block.
struct LoadCase {
    MethodCode method;
    LoadOption load;
    std::vector<QString> lines;  // at 5430 and, for two components, 5675
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << methodName(c.method) << ' ' << loadName(c.load);
}

class LoadDataTest : public ::testing::TestWithParam<LoadCase> {};

// The load is set to an angle of 12.5° and components of 100 and 20.5 t, and the method and option
// decide what prints. A vertical load, or a Terzaghi strip, prints "CARICO VERTICALE". Meyerhof
// with an inclined load prints the angle. Brinch Hansen and Vesic with an inclined load print both
// components on two lines, 245 apart.
TEST_P(LoadDataTest, LoadLines) {
    ProjectState st = makeState(GetParam().method);
    st.Selections.load = GetParam().load;
    st.LoadAngle = 12.5f;
    st.LoadVertical = 100;
    st.LoadHorizontal = 20.5;
    RecordingCanvas c;
    drawFoundationData(c, st, italianInputs());
    const auto& expected = GetParam().lines;
    const auto first = textsAt(c, 5430 + h(8) / 4);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, expected[0]);
    const auto second = textsAt(c, 5675 + h(8) / 4);
    // There is zero or one line at 5675, as the case lists one or two lines.
    ASSERT_EQ(second.size(), expected.size() - 1);
    if (!second.empty()) {
        EXPECT_EQ(second[0].text, expected[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, LoadDataTest,
    ::testing::Values(
        LoadCase{MethodCode::TerzaghiStrip, LoadOption::InclinedB, {"CARICO VERTICALE"}},
        LoadCase{MethodCode::Meyerhof, LoadOption::Vertical, {"CARICO VERTICALE"}},
        LoadCase{MethodCode::Meyerhof,
                 LoadOption::InclinedL,
                 {QString::fromUtf8("ANGOLO INCLINAZIONE CARICO 12,5°")}},
        LoadCase{MethodCode::Meyerhof,
                 LoadOption::InclinedB,
                 {QString::fromUtf8("ANGOLO INCLINAZIONE CARICO 12,5°")}},
        LoadCase{MethodCode::BrinchHansen, LoadOption::Vertical, {"CARICO VERTICALE"}},
        LoadCase{MethodCode::BrinchHansen,
                 LoadOption::InclinedL,
                 {"COMPONENTE VERTICALE CARICO t 100", "COMPONENTE ORIZZONTALE CARICO t 20,5"}},
        LoadCase{MethodCode::Vesic,
                 LoadOption::InclinedB,
                 {"COMPONENTE VERTICALE CARICO t 100", "COMPONENTE ORIZZONTALE CARICO t 20,5"}}));

// Terzaghi and Meyerhof print the tilt as 0° whatever is typed. Brinch Hansen and Vesic print the
// typed tilt and add an "ALTRI DATI" block with the slope. That block is headed at 6450, over a
// last box that starts at 6500 and spans the left third.
TEST(FoundationData, BaseTiltAndSlopeOnlyWhereTheMethodUsesThem) {
    struct Case {
        MethodCode method;
        const char* tilt;
        bool otherData;
    };
    const Case cases[] = {{MethodCode::TerzaghiStrip, "INCLINAZIONE BASE FONDAZIONE 0°", false},
                          {MethodCode::Meyerhof, "INCLINAZIONE BASE FONDAZIONE 0°", false},
                          {MethodCode::BrinchHansen, "INCLINAZIONE BASE FONDAZIONE 2,5°", true},
                          {MethodCode::Vesic, "INCLINAZIONE BASE FONDAZIONE 2,5°", true}};
    for (const Case& k : cases) {
        ProjectState st = makeState(k.method);
        st.BaseTiltAngle = 2.5f;
        st.SlopeAngle = 15;
        RecordingCanvas c;
        drawFoundationData(c, st, italianInputs());
        EXPECT_TRUE(c.hasText(QString::fromUtf8(k.tilt))) << k.tilt;
        // The typed tilt in the state stays 2.5 for every method.
        EXPECT_EQ(st.BaseTiltAngle, 2.5f);
        EXPECT_EQ(c.hasText("ALTRI DATI"), k.otherData);
        if (!k.otherData) continue;
        const auto& other = c.findText("ALTRI DATI");
        EXPECT_DOUBLE_EQ(other.x, (W / 3 - tw("ALTRI DATI", 10, false, true)) / 2);
        EXPECT_DOUBLE_EQ(other.y, 6450 + h(10) / 2);
        const auto& slope = c.findText(QString::fromUtf8("INCLINAZIONE PENDIO 15°"));
        EXPECT_EQ(slope.x, 50);
        EXPECT_DOUBLE_EQ(slope.y, 7200 - h(8));
        const auto boxes = c.boxes();
        EXPECT_EQ(boxes.back().y, 6500);
        EXPECT_DOUBLE_EQ(boxes.back().w, W / 3);
    }
}

// With a check chosen, the load and eccentricity lines close in and two lines say that the check
// reads the actions of page two, all above the "ALTRI DATI" box at 6500.
TEST(FoundationData, WithACheckTheLoadLinesNameTheCheckActions) {
    ProjectState st = makeState(MethodCode::Vesic);
    st.Selections.load = LoadOption::InclinedL;
    st.LoadVertical = 100;
    st.LoadHorizontal = 20;
    st.EccentricityB = 0.25f;
    RecordingCanvas c;
    drawFoundationData(c, st, italianInputs(), true);
    const QString expected[] = {"COMPONENTE VERTICALE CARICO t 100",
                                "COMPONENTE ORIZZONTALE CARICO t 20",
                                "ECCENTRICITA' DIREZIONE B: cm 25",
                                "ECCENTRICITA' DIREZIONE L: cm 0",
                                QString::fromUtf8("Carico ed eccentricità: per la tabella Qamm;"),
                                "la verifica legge le azioni di pagina 2."};
    for (int i = 0; i < 6; ++i) {
        const auto& line = c.findText(expected[i]);
        EXPECT_EQ(line.x, 50);
        // Line i sits at 5430 + 165·i plus a quarter of its own font's height, the same offset the
        // load block uses without a check.
        EXPECT_DOUBLE_EQ(line.y, 5430 + 165 * i + h(line.state.fontSize) / 4);
        EXPECT_LE(line.y + h(line.state.fontSize), 6500) << line.text.toStdString();
        EXPECT_LE(50 + tw(line.text, line.state.fontSize, false, line.state.italic), W / 3);
    }
    EXPECT_EQ(c.findText(expected[4]).state.fontSize, 7);
    EXPECT_TRUE(c.findText(expected[4]).state.italic);
}

}  // namespace
}  // namespace terval::test
