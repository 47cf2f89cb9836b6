#include "ui/results/graph_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/sweep.h"
#include "graph/palette.h"
#include "locales.h"
#include "project_states.h"

using namespace terval;
using terval::test::italian;
using terval::test::makeState;
using terval::test::utf8;

namespace {

// 6 pixels a character, 10 pixels a line: every measure is a round number.
class FixedMeasure : public GraphTextMeasure {
  public:
    double widthPx(const QString& text) const override { return 6.0 * text.size(); }
    double heightPx() const override { return 10; }
};

// Widths 50 to 300 cm by 50, depths 0.50 and 0.75 m, Qamm from 10.3 to 20. In a client area of
// 600 x 550 pixels a pixel is 0.5 cm across and 0.02 t/m2 high, so L = 0.2, W(t) = 3 cm a
// character, the left edge is at 50 - W("00000Qamm") = 23 and the top edge at 20 + 2 L = 20.4.
GraphData sample() {
    GraphData d;
    d.bMinCm = 50;
    d.bMaxCm = 300;
    d.bStepCm = 50;
    d.depthMin = 0.5f;
    d.depthStep = 0.25f;
    d.scale.top = 20;
    d.scale.bottom = 10;
    d.widths = 6;
    d.depths = 2;
    // The second depth has empty cells: none ends a line, and a line starts at 0 after one.
    d.cells = {12, 14,    15, 16, 18, 20,  //
               11, 12.5f, 0,  14, 0,  0};
    return d;
}

const QSizeF kClient(600, 550);

GraphOp text(double x, double y, const char* t) {
    return GraphOp::textAt(x, y, QString::fromUtf8(t));
}

GraphOp line(double x1, double y1, double x2, double y2, int pen, bool dotted, int colour) {
    return GraphOp::line(x1, y1, x2, y2, pen, dotted, colour);
}

GraphOp axis(double x1, double y1, double x2, double y2) {
    return line(x1, y1, x2, y2, 3, false, 0);
}
GraphOp grid(double x1, double y1, double x2, double y2) {
    return line(x1, y1, x2, y2, 1, true, 8);
}
GraphOp curve(double x1, double y1, double x2, double y2, int colour) {
    return line(x1, y1, x2, y2, 3, false, colour);
}

void expectOps(const std::vector<GraphOp>& actual, const std::vector<GraphOp>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        const GraphOp& a = actual[i];
        const GraphOp& e = expected[i];
        SCOPED_TRACE("operation " + std::to_string(i) + " " + utf8(e.text));
        EXPECT_EQ(a.kind, e.kind);
        EXPECT_EQ(utf8(a.text), utf8(e.text));
        EXPECT_NEAR(a.x1, e.x1, 1e-9);
        EXPECT_NEAR(a.y1, e.y1, 1e-9);
        if (e.kind == GraphOp::Line) {
            EXPECT_NEAR(a.x2, e.x2, 1e-9);
            EXPECT_NEAR(a.y2, e.y2, 1e-9);
            EXPECT_EQ(a.penWidth, e.penWidth);
            EXPECT_EQ(a.dotted, e.dotted);
            EXPECT_EQ(a.paletteIndex, e.paletteIndex);
        }
    }
}

std::vector<GraphOp> select(const GraphPicture& pic, bool (*keep)(const GraphOp&)) {
    std::vector<GraphOp> out;
    for (const GraphOp& op : pic.ops) {
        if (keep(op)) out.push_back(op);
    }
    return out;
}

bool isHorizontalGrid(const GraphOp& op) {
    return op.kind == GraphOp::Line && op.dotted && op.y1 == op.y2 && op.x1 != op.x2;
}
bool isVerticalGrid(const GraphOp& op) {
    return op.kind == GraphOp::Line && op.dotted && op.x1 == op.x2;
}
bool isCurve(const GraphOp& op) {
    return op.kind == GraphOp::Line && !op.dotted && op.paletteIndex != 0;
}
bool isDepthLabel(const GraphOp& op) {
    return op.kind == GraphOp::Text && op.text.startsWith(QStringLiteral("D = m "));
}

GraphPicture draw(const GraphData& d, double step) {
    return buildGraph(d, step, kClient, FixedMeasure(), italian());
}

TEST(GraphPicture, CoordinateSystemAndEveryOperationInOrder) {
    const GraphPicture pic = draw(sample(), 5);
    EXPECT_NEAR(pic.left, 23, 1e-9);
    EXPECT_NEAR(pic.top, 20.4, 1e-9);
    EXPECT_EQ(pic.width, 300);
    EXPECT_NEAR(pic.height, 11, 1e-9);
    EXPECT_NEAR(pic.pxX(50), 54, 1e-9);
    EXPECT_NEAR(pic.pxY(20), 20, 1e-9);
    EXPECT_NEAR(pic.pxY(pic.top - pic.height), 550, 1e-9);

    expectOps(pic.ops, {
                           text(50, 20.4, "DIMENSIONE B DELLA FONDAZIONE (cm)"),
                           text(23, 20, "Qamm"),
                           text(23, 19.8, "(t/mq)"),
                           axis(50, 20, 300, 20),
                           axis(50, 10, 50, 20),
                           grid(50, 10, 300, 10),
                           text(35, 10.1, "10,0"),
                           grid(50, 15, 300, 15),
                           text(35, 15.1, "15,0"),
                           grid(50, 20, 300, 20),
                           text(35, 20.1, "20,0"),
                           grid(300, 10, 300, 20),
                           text(291, 20.2, "300"),
                           grid(250, 10, 250, 20),
                           text(241, 20.2, "250"),
                           grid(200, 10, 200, 20),
                           text(191, 20.2, "200"),
                           grid(150, 10, 150, 20),
                           text(141, 20.2, "150"),
                           grid(100, 10, 100, 20),
                           text(91, 20.2, "100"),
                           grid(50, 10, 50, 20),
                           text(41, 20.2, "50"),
                           curve(50, 12, 100, 14, 1),
                           curve(100, 14, 150, 15, 1),
                           curve(150, 15, 200, 16, 1),
                           curve(200, 16, 250, 18, 1),
                           curve(250, 18, 300, 20, 1),
                           text(273, 19.9, "D = m 0,5"),
                           curve(50, 11, 100, 12.5, 2),
                           curve(150, 0, 200, 14, 2),
                           text(173, 13.9, "D = m 0,75"),
                       });
}

struct HorizontalGridCase {
    const char* name;
    float qammMax;
    double q0;
    double step;
    std::vector<double> lines;
    std::vector<const char*> labels;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const HorizontalGridCase& c, std::ostream* os) { *os << c.name; }

class GraphHorizontalGrid : public ::testing::TestWithParam<HorizontalGridCase> {};

TEST_P(GraphHorizontalGrid, RunsFromQ0ByTheStepUpToQmax) {
    const HorizontalGridCase& c = GetParam();
    GraphData d = sample();
    d.scale.top = c.qammMax;
    d.scale.bottom = c.q0;
    const GraphPicture pic = draw(d, c.step);
    const double L = 10 * (1.1 * std::max(d.scale.range(), 1.0) / 550);
    std::vector<GraphOp> expected;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        expected.push_back(grid(50, c.lines[i], 300, c.lines[i]));
    }
    expectOps(select(pic, isHorizontalGrid), expected);
    std::vector<GraphOp> labels;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        labels.push_back(text(35, c.lines[i] + L / 2, c.labels[i]));
    }
    expectOps(
        select(pic, [](const GraphOp& op) { return op.kind == GraphOp::Text && op.x1 == 35; }),
        labels);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GraphHorizontalGrid,
    ::testing::Values(HorizontalGridCase{"StepAboveTheRange", 20, 10, 15, {10}, {"10,0"}},
                      HorizontalGridCase{"HighestLineBelowTheAxis",
                                         20,
                                         10,
                                         3,
                                         {10, 13, 16, 19},
                                         {"10,0", "13,0", "16,0", "19,0"}},
                      HorizontalGridCase{
                          "HalfStep", 11.2f, 10, 0.5, {10, 10.5, 11}, {"10,0", "10,5", "11,0"}},
                      HorizontalGridCase{"ZeroRangeIsOneUnit", 10, 10, 1, {10}, {"10,0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphPicture, AZeroRangeIsDrawnAsARangeOfOneUnit) {
    GraphData d = sample();
    d.scale.top = 10;
    const GraphPicture pic = draw(d, 1);
    EXPECT_NEAR(pic.height, 1.1, 1e-12);
    EXPECT_NEAR(pic.top, 10 + 2 * 10 * 1.1 / 550, 1e-12);
}

TEST(GraphPicture, VerticalGridStartsAtBmax) {
    GraphData d = sample();
    d.bMaxCm = 280;  // 280 - 50 is not a whole number of steps: no line at Bmin
    const GraphPicture pic = draw(d, 5);
    std::vector<GraphOp> expected;
    for (double x : {280, 230, 180, 130, 80}) expected.push_back(grid(x, 10, x, 20));
    expectOps(select(pic, isVerticalGrid), expected);
    std::vector<std::string> labels;
    for (const GraphOp& op : pic.ops) {
        if (op.kind == GraphOp::Text && std::abs(op.y1 - (20 + 10 * (11.0 / 550))) < 1e-9)
            labels.push_back(utf8(op.text));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"280", "230", "180", "130", "80"}));
}

TEST(GraphPicture, ASingleWidthDrawsNoLineAndLabelsEachCurveAtItsFirstPoint) {
    GraphData d = sample();
    d.widths = 1;
    d.cells = {12, 11};
    const GraphPicture pic = draw(d, 5);
    EXPECT_TRUE(select(pic, isCurve).empty());
    expectOps(select(pic, isDepthLabel),
              {text(23, 11.9, "D = m 0,5"), text(23, 10.9, "D = m 0,75")});
}

TEST(GraphPicture, ADepthWithEveryCellEmptyIsLabelledAtItsFirstPoint) {
    GraphData d = sample();
    std::fill(d.cells.begin() + 6, d.cells.end(), 0.0f);
    const GraphPicture pic = draw(d, 5);
    EXPECT_EQ(select(pic, isCurve).size(), 5u);
    expectOps(select(pic, isDepthLabel),
              {text(273, 19.9, "D = m 0,5"), text(23, -0.1, "D = m 0,75")});
}

TEST(GraphPicture, CurvesPastTheWhiteOneAreLabelledButNotDrawn) {
    GraphData d = sample();
    d.depths = 46;
    d.depthStep = 0.5f;
    d.cells.assign(static_cast<size_t>(d.widths) * d.depths, 15.0f);
    const GraphPicture pic = draw(d, 5);
    const auto labels = select(pic, isDepthLabel);
    ASSERT_EQ(labels.size(), 46u);
    EXPECT_EQ(utf8(labels[45].text), "D = m 23,0");
    // Every curve is flat at 15: five lines each for the 44 depths that have a colour.
    std::vector<int> colours;
    for (const GraphOp& op : pic.ops) {
        if (op.kind == GraphOp::Line && !op.dotted && op.y1 == 15 && op.y2 == 15)
            colours.push_back(op.paletteIndex);
    }
    ASSERT_EQ(colours.size(), 44u * 5u);
    for (int n = 0; n < 44; ++n)
        EXPECT_EQ(colours[5 * n + 4], curvePaletteIndex(CurveColours::Window, n)) << n;
}

TEST(GraphPicture, NothingIsDrawnWithoutACoordinateSystem) {
    GraphData d = sample();
    d.bMaxCm = 0;
    EXPECT_TRUE(draw(d, 5).empty());
    EXPECT_TRUE(buildGraph(sample(), 5, QSizeF(0, 0), FixedMeasure()).empty());
}

TEST(GraphData, CaptureTakesTheLastSweep) {
    ProjectState s = makeState(MethodCode::TerzaghiStrip, CheckKind::Drained,
                               {"100", "300", "50", "50", "150", "50"});
    RunSweep(s);
    const GraphData d = GraphData::capture(s);
    EXPECT_EQ(d.bMinCm, 100);
    EXPECT_EQ(d.bMaxCm, 300);
    EXPECT_EQ(d.bStepCm, 50);
    EXPECT_EQ(d.depthMin, 0.5f);
    EXPECT_EQ(d.widths, 5);
    EXPECT_EQ(d.depths, 3);
    EXPECT_EQ(d.scale.top, s.Result.QammMax);
    EXPECT_EQ(d.scale.bottom, std::floor(s.Result.QammMin));
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(d.q(k, n), s.Result.Grids.QammGrid.at(k, n));
}

TEST(graphCaption, ByMethod) {
    const std::pair<MethodCode, const char*> captions[] = {
        {MethodCode::TerzaghiStrip, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::TerzaghiSquare,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::TerzaghiCircular,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::Meyerhof, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI MEYERHOF (1951)"},
        {MethodCode::BrinchHansen,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI BRINCH HANSEN (1970)"},
        {MethodCode::Vesic, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI VESIC (1974)"}};
    for (const auto& [method, caption] : captions) EXPECT_EQ(utf8(graphCaption(method)), caption);
}

}  // namespace
