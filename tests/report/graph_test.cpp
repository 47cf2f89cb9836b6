/*
 * Tests drawGraph, which draws the report's Qamm chart on a RecordingCanvas. It draws a framed
 * title, a width axis with labels and dashed verticals, a value axis with dashed lines at steps of
 * the printed step, and one line per depth in a palette colour, labelled at its end. Positions are
 * checked against the page width W and text widths from tw. The helpers select lines by pen width
 * and style, since the axes and curves share the 6-width solid pen. Other tests cover grid gaps, a
 * single width, a zero range and empty results, and how printedAxisStep and stepAllowed choose or
 * refuse the value step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "report/report_graph.h"
#include "report/report_page.h"
#include "report_fixture.h"

namespace terval::test {
namespace {

// Left end of both axes; the width axis runs from m to m + 8500.
const double m = 10 * 90;      // tw("Qamm 00000") in 9 pt
const double labelX = 8 * 90;  // tw("Qamm 000")
const double valueX = 6 * 90;  // tw(" 00000")

// Keeps the recorded lines in drawing order, so tests can index them by when they were drawn.
std::vector<RecordingCanvas::Op> linesWhere(const RecordingCanvas& c, int width, LineStyle style) {
    std::vector<RecordingCanvas::Op> out;
    for (const auto& op : c.lines())
        if (op.state.lineWidth == width && op.state.lineStyle == style) out.push_back(op);
    return out;
}

std::vector<RecordingCanvas::Op> curveLines(const RecordingCanvas& c) {
    auto lines = linesWhere(c, 6, LineStyle::Solid);
    // The two axes must be the first 6-width solid lines drawn; what remains are curve segments
    // and dots in drawing order.
    lines.erase(lines.begin(), lines.begin() + 2);  // the two axes
    return lines;
}

TEST(Graph, FrameTitlesAndAxes) {
    ProjectState st = makeState(MethodCode::Meyerhof, {"50", "300", "50", "100", "200", "50"});
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 5);

    const auto& title = c.findText("GRAFICO VALORI CAPACITA' PORTANTE Qamm (t/mq)");
    // Subtracting the 11 pt bold italic title width from W and halving centres the title on the
    // page.
    EXPECT_DOUBLE_EQ(title.x,
                     (W - tw("GRAFICO VALORI CAPACITA' PORTANTE Qamm (t/mq)", 11, true, true)) / 2);
    EXPECT_EQ(title.y, 7450);
    const auto boxes = c.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].y, 7700);
    EXPECT_EQ(boxes[0].v, 7000);
    EXPECT_EQ(boxes[0].w, W);

    const auto& axis = c.findText("DIMENSIONE B DELLA FONDAZIONE (cm)");
    // The axis label is centred on the middle of the 8500-long axis, m + 4250.
    EXPECT_DOUBLE_EQ(axis.x, m + 4250 - tw("DIMENSIONE B DELLA FONDAZIONE (cm)", 9) / 2);
    EXPECT_EQ(axis.y, 7800);
    EXPECT_FALSE(axis.state.bold || axis.state.italic);
    EXPECT_EQ(c.findText("Qamm").x, 10);
    EXPECT_EQ(c.findText("Qamm").y, 11200);
    EXPECT_EQ(c.findText("(t/mq)").y, 11400);

    // The width axis runs along the top at y 8300 and the value axis down to 14300, so the plot
    // area is 8500 by 6000.
    const auto thick = linesWhere(c, 6, LineStyle::Solid);
    ASSERT_GE(thick.size(), 2u);
    EXPECT_EQ(thick[0].x, m);
    EXPECT_EQ(thick[0].y, 8300);
    EXPECT_EQ(thick[0].x2, m + 8500);
    EXPECT_EQ(thick[1].x2, m);
    EXPECT_EQ(thick[1].y2, 14300);
    // The pen width is left at 1 after the graph.
    EXPECT_EQ(c.state().lineWidth, 1);
}

// Widths 50 to 300 cm by 50, three depths from 1 m; QammMin 12.3, QammMax 25.7, step 5.
class GraphCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        st = makeState(MethodCode::BrinchHansen, {"50", "300", "50", "100", "200", "50"});
        st.Result.QammMin = 12.3f;
        st.Result.QammMax = 25.7f;
        fillGrid(st, {{12.3f, 15, 18, 20, 23, 25.7f},
                      {14, 16, 19, kNoValue, 24, 25},  // no value at k = 3: a gap
                      {13, 15.5f, 17, 19, 21, 22}});
        drawGraph(c, st, italianInputs(), 5);
    }
    // The scale runs from a bottom of 12, below QammMin 12.3, at y 14300 to QammMax at 8300; top
    // keeps the float value of 25.7 so it matches the stored maximum. For q = 12.3 this gives 8300
    // + 13.4 · 6000/13.7 ≈ 14168.6.
    static double yOf(float q) {
        const double top = 25.7f;
        return 8300 + (top - q) * (6000 / (top - 12.0));
    }
    ProjectState st;
    RecordingCanvas c;
};

TEST_F(GraphCurves, WidthLabelsAndVerticalGrid) {
    // Six widths from 50 to 300 by 50 share the 8500 axis in five gaps of 1700.
    const auto labels = textsAt(c, 8000);
    ASSERT_EQ(labels.size(), 6u);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(labels[i].text, QString::number(50 + 50 * i));
        EXPECT_DOUBLE_EQ(labels[i].x, labelX + 1700 * i);
    }
    const auto dashed = linesWhere(c, 1, LineStyle::Dashed);
    ASSERT_EQ(dashed.size(), 5u + 3u);  // five vertical, two value lines and the bottom
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(dashed[i - 1].x, m + 1700 * i);
        EXPECT_EQ(dashed[i - 1].y, 8300);
        EXPECT_EQ(dashed[i - 1].y2, 14300);
    }
}

TEST_F(GraphCurves, ValueLabelsStopBelowTheAxis) {
    const double h9 = h(9);
    const auto dashed = linesWhere(c, 1, LineStyle::Dashed);
    const char* labels[] = {" 17 ", " 22 "};
    for (int j = 1; j <= 2; ++j) {
        // Value line j sits j steps above the bottom: 6000 twips cover 13.7, so one step of 5
        // takes 6000/(13.7/5) ≈ 2189.8.
        const double y = 14300 - j * 6000 / ((25.7f - 12.0) / 5);
        EXPECT_NEAR(y, 14300 - 2189.8 * j, 0.05 * j);
        const auto& label = c.findText(labels[j - 1]);
        EXPECT_DOUBLE_EQ(label.x, valueX);
        // Half a 9 pt text height up centres each label on its line.
        EXPECT_DOUBLE_EQ(label.y, y - h9 / 2);
        EXPECT_DOUBLE_EQ(dashed[4 + j].y, y);
        EXPECT_DOUBLE_EQ(dashed[4 + j].x, m);
        EXPECT_DOUBLE_EQ(dashed[4 + j].x2, m + 8500);
    }
    const auto& bottom = c.findText(" 12 ");
    EXPECT_DOUBLE_EQ(bottom.y, 14300 - h9 / 2);
    EXPECT_EQ(dashed.back().y, 14300);
    // 27 would lie above QammMax 25.7, so the labels end at 22.
    EXPECT_FALSE(c.hasText(" 27 "));
}

TEST_F(GraphCurves, ACurveStopsAtAnEmptyCellAndStartsAgainAfterIt) {
    const auto curves = curveLines(c);
    // Depth 1 and depth 3 give five segments each, and depth 2 gives three, because its gap at k =
    // 3 removes the two segments touching it.
    ASSERT_EQ(curves.size(), 5u + 3u + 5u);
    for (int k = 1; k <= 5; ++k) {
        const auto& line = curves[k - 1];
        EXPECT_DOUBLE_EQ(line.x, m + 1700 * (k - 1));
        EXPECT_DOUBLE_EQ(line.x2, m + 1700 * k);
        EXPECT_DOUBLE_EQ(line.y2, yOf(st.Result.Grids.QammGrid.at(k, 0)));
        EXPECT_EQ(line.lineColor, (Rgb{0, 0, 128}));
    }
    EXPECT_DOUBLE_EQ(curves[0].y, yOf(12.3f));
    EXPECT_DOUBLE_EQ(curves[4].y2, 8300);  // QammMax at the axis
    EXPECT_EQ(curves[5].lineColor, (Rgb{0, 128, 0}));
    // No line reaches the empty cell at k = 3, nor leaves it.
    EXPECT_DOUBLE_EQ(curves[6].x2, m + 1700 * 2);
    EXPECT_DOUBLE_EQ(curves[7].x, m + 1700 * 4);
    EXPECT_DOUBLE_EQ(curves[7].y, yOf(24));
    EXPECT_DOUBLE_EQ(curves[7].x2, m + 1700 * 5);
    EXPECT_DOUBLE_EQ(curves[7].y2, yOf(25));
    EXPECT_EQ(curves[7].lineColor, (Rgb{0, 128, 0}));
    EXPECT_EQ(curves[8].lineColor, (Rgb{0, 128, 128}));

    // A depth label starts at the end of its curve's last segment, at that point's y; depth 1 ends
    // on 25.7, the top. Depths are printed with a decimal comma from the Italian inputs.
    const auto& first = c.findText(" D = m 1,0");
    EXPECT_DOUBLE_EQ(first.x, m + 8500);
    EXPECT_DOUBLE_EQ(first.y, 8300);
    EXPECT_EQ(first.state.fontSize, 8);
    EXPECT_TRUE(first.state.italic && !first.state.bold);
    EXPECT_EQ(first.state.textColor, kBlack);
    EXPECT_DOUBLE_EQ(c.findText(" D = m 1,5").y, yOf(25));
    EXPECT_DOUBLE_EQ(c.findText(" D = m 2,0").y, yOf(22));
}

TEST(Graph, ALeadingGapDrawsNoLineFromZeroAndALoneValueIsMarked) {
    ProjectState st = makeState(MethodCode::Meyerhof, {"100", "300", "50", "50", "150", "50"});
    st.Result.QammMin = 10;
    st.Result.QammMax = 20;
    const float x = kNoValue;
    fillGrid(st, {{x, 12, 14, 16, 20},  // no value at the first width
                  {x, x, 15, x, x},     // 15 alone between two gaps, no value at the last width
                  {x, x, x, x, x}});
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 5);
    const double dx = 8500 / 4.0;
    // Here the scale runs exactly from 10 to 20, so one unit is 6000/10 = 600 twips.
    auto yOf = [](double q) { return 8300 + (20 - q) * 600; };
    const auto curves = curveLines(c);
    // Depth 1 gives three segments from width 1 to 4, depth 2's lone 15 gives one zero-length
    // line, and depth 3 draws nothing.
    ASSERT_EQ(curves.size(), 3u + 1u);
    EXPECT_DOUBLE_EQ(curves[0].x, m + dx);
    EXPECT_DOUBLE_EQ(curves[0].y, yOf(12));
    EXPECT_DOUBLE_EQ(curves[2].x2, m + 4 * dx);
    // The lone value: a dot in the curve's colour.
    EXPECT_DOUBLE_EQ(curves[3].x, m + 2 * dx);
    EXPECT_DOUBLE_EQ(curves[3].x2, m + 2 * dx);
    EXPECT_DOUBLE_EQ(curves[3].y, yOf(15));
    EXPECT_DOUBLE_EQ(curves[3].y2, yOf(15));
    EXPECT_EQ(curves[3].lineColor, (Rgb{0, 128, 0}));
    // Only the depth with a value at the last width is labelled here.
    EXPECT_DOUBLE_EQ(c.findText(" D = m 0,5").x, m + 8500);
    EXPECT_FALSE(c.hasText(" D = m 1,0"));
    EXPECT_FALSE(c.hasText(" D = m 1,5"));
}

struct WidthScaleCase {
    Ranges ranges;
    int lastWidth;  // K
    QStringList labels;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const WidthScaleCase& c, std::ostream* os) {
    *os << "K = " << c.lastWidth;
}

class WidthScaleTest : public ::testing::TestWithParam<WidthScaleCase> {};

TEST_P(WidthScaleTest, LabelsAndCurvesStopAtTheLastWidth) {
    const auto& k = GetParam();
    ProjectState st = makeState(MethodCode::Vesic, k.ranges);
    // Only widths 0 to K get a value, in one depth.
    st.Result.Grids.resetQamm(k.lastWidth + 1, 1);
    for (int i = 0; i <= k.lastWidth; ++i) st.Result.Grids.setQamm(i, 0, 15);
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 1);

    // nB is not rounded: 100/30 ≈ 3.33 gives dx = 2550, so width 190 at K = 3 sits at 7650, short
    // of the 8500 end; 35/5 = 7 lets K = 7 reach it.
    const double nB = (static_cast<double>(st.WidthMax) - st.WidthB) / st.WidthStep;
    QStringList labels;
    for (const auto& op : textsAt(c, 8000)) labels << op.text;
    EXPECT_EQ(labels, k.labels);
    const double dx = 8500 / nB;
    EXPECT_DOUBLE_EQ(textsAt(c, 8000).back().x, labelX + k.lastWidth * dx);
    const auto curves = curveLines(c);
    // K + 1 points joined give K segments.
    ASSERT_EQ(curves.size(), static_cast<size_t>(k.lastWidth));
    EXPECT_DOUBLE_EQ(curves.back().x2, m + k.lastWidth * dx);
    EXPECT_DOUBLE_EQ(c.findText(" D = m 0,5").x, m + k.lastWidth * dx);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, WidthScaleTest,
    ::testing::Values(
        // 100 to 200 by 30: nB = 3.33, the curves stop short of the axis end.
        WidthScaleCase{{"100", "200", "30", "50", "50", "10"}, 3, {"100", "130", "160", "190"}},
        WidthScaleCase{{"10", "45", "5", "50", "50", "10"},
                       7,
                       {"10", "15", "20", "25", "30", "35", "40", "45"}}));

TEST(Graph, CurvesInThePaletteColours) {
    // Nine depths of two widths: one line each, in its palette colour.
    ProjectState st = makeState(MethodCode::TerzaghiStrip, {"100", "150", "50", "50", "450", "50"});
    st.Result.Grids.resetQamm(2, 9);
    for (int n = 0; n < 9; ++n) {
        st.Result.Grids.setQamm(0, n, 12);
        st.Result.Grids.setQamm(1, n, 14);
    }
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 1);
    const auto curves = curveLines(c);
    ASSERT_EQ(curves.size(), 9u);
    // The ninth expected colour repeats the fifth.
    const Rgb expected[] = {{0, 0, 128}, {0, 128, 0},   {0, 128, 128},   {128, 0, 0}, {0, 0, 255},
                            {0, 255, 0}, {0, 255, 255}, {128, 128, 128}, {0, 0, 255}};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(curves[n].lineColor, expected[n]) << n;
}

// A single width makes the width range zero, so each point is drawn at x = m as a zero-length
// line.
TEST(Graph, SingleWidthDrawsItsPointsAtTheAxisStart) {
    ProjectState st = makeState(MethodCode::Meyerhof, {"100", "100", "50", "50", "100", "50"});
    st.Result.QammMin = 14;
    st.Result.QammMax = 18;
    fillGrid(st, {{18}, {14}});
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 1);

    EXPECT_EQ(textsAt(c, 8000).size(), 1u);
    const auto points = curveLines(c);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, m);
    EXPECT_EQ(points[0].x2, m);
    EXPECT_EQ(points[0].y, 8300);
    EXPECT_EQ(points[1].y2, 14300);
    EXPECT_EQ(c.findText(" D = m 0,5").x, m);
    EXPECT_EQ(c.findText(" D = m 1,0").y, 14300);
    EXPECT_EQ(linesWhere(c, 1, LineStyle::Dashed).size(), 5u);  // only the value lines
}

TEST(Graph, ZeroRangeIsDrawnAsOneUnit) {
    ProjectState st = makeState(MethodCode::Vesic);
    st.Result.QammMin = 15;
    st.Result.QammMax = 15;
    fillGrid(st, {{15, 15, 15}});
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 0.5);

    // A zero range would leave nothing to divide the 6000 twips by, so the scale is widened to one
    // unit above the bottom, putting 15 at 14300 and 16 at 8300.
    const VerticalScale scale = reportScaleOf(st);
    EXPECT_EQ(scale.bottom, 15);
    EXPECT_EQ(scale.top, 16);
    EXPECT_EQ(scale.range(), 1);
    for (const auto& line : curveLines(c)) EXPECT_EQ(line.y2, 14300);
    // With a step of 0.5, 15,5 sits half way, 3000 twips above the bottom, printed with a decimal
    // comma.
    EXPECT_DOUBLE_EQ(c.findText(" 15,5 ").y, 11300 - h(9) / 2);
    EXPECT_DOUBLE_EQ(c.findText(" 16 ").y, 8300 - h(9) / 2);
    EXPECT_DOUBLE_EQ(c.findText(" 15 ").y, 14300 - h(9) / 2);
}

TEST(Graph, NoValuesDrawsNoCurveAndNoInfinity) {
    ProjectState st = makeState(MethodCode::Vesic);
    st.Result.QammMax = 0;
    // QammMin above QammMax is how a sweep without values leaves the range.
    st.Result.QammMin = 10000;  // a sweep that produced no value
    RecordingCanvas c;
    drawGraph(c, st, italianInputs(), 1);
    EXPECT_TRUE(curveLines(c).empty());
    // Each recorded op is checked, so an infinite or NaN coordinate from the inverted range would
    // fail here.
    for (const auto& op : c.ops) {
        EXPECT_TRUE(std::isfinite(op.x) && std::isfinite(op.y));
        EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
    }
}

TEST(Graph, StepsThatDrawTooManyGridLinesAreRefused) {
    ProjectState st = makeState(MethodCode::Vesic);
    st.Result.QammMin = 12.3f;
    st.Result.QammMax = 25.7f;  // R = 13.7
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // With R = 13.7 the accepted steps stop between 0.0138 and 0.0137, where R/step passes 1000;
    // zero, negative, NaN and infinite steps are refused.
    const std::pair<double, bool> cases[] = {{5, true},       {0.5, true},    {0.0138, true},
                                             {0.0137, false}, {0.001, false}, {0, false},
                                             {-2, false},     {nan, false},   {inf, false}};
    for (auto [step, allowed] : cases) EXPECT_EQ(stepAllowed(st, step), allowed) << step;
}

// Qamm from 10 to 125 t/m2: the step of 1 would print 115 value labels over 6000 twips, a black
// band. A step that crowds them, and the batch's default (no step), give way to the smallest
// readable one, 10; a step that does not crowd them stands.
TEST(Graph, ACrowdingStepGivesWayToAReadableOne) {
    ProjectState st = makeState(MethodCode::Vesic, {"50", "300", "50", "100", "200", "50"});
    st.Result.QammMin = 10;
    st.Result.QammMax = 125;
    fillGrid(st, {{10, 40, 70, 90, 110, 125}, {12, 42, 72, 92, 112, 124}});
    // nullopt stands for no typed step.
    const std::optional<double> steps[] = {1, 0.5, std::nullopt, 25};
    const double expected[] = {10, 10, 10, 25};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(printedAxisStep(st, steps[i]), expected[i]);
        RecordingCanvas c;
        drawGraph(c, st, italianInputs(), printedAxisStep(st, steps[i]));
        std::vector<double> ys;
        for (const auto& op : c.texts())
            if (op.x == valueX) ys.push_back(op.y);
        ASSERT_GE(ys.size(), 2u);
        // The span is 125 − 10 = 115; a step of 10 gives floor(11.5) + 1 = 12 labels.
        EXPECT_EQ(ys.size(), static_cast<size_t>(std::floor(115 / expected[i])) + 1);
        std::sort(ys.begin(), ys.end());
        // Neighbouring labels must be at least 1.4 text heights of 9 pt apart.
        for (size_t k = 1; k < ys.size(); ++k) EXPECT_GE(ys[k] - ys[k - 1], 1.4 * h(9));
        // A typed step is widened the same way when handed to the graph directly.
        if (steps[i]) {
            RecordingCanvas typed;
            drawGraph(typed, st, italianInputs(), *steps[i]);
            // drawGraph widens a crowding step itself, so the typed step records the same ops as
            // the printed one.
            EXPECT_EQ(typed.ops, c.ops);
        }
    }
}

TEST(Graph, PrintedAxisStepIsOneTwoOrFiveTimesAPowerOfTen) {
    ProjectState st = makeState(MethodCode::Vesic);
    struct Case {
        float qMin, qMax;
        std::optional<double> typed;
        double step;
    };
    // Readable typed steps stand, even 150; a crowding or missing step becomes 1, 2 or 5 times a
    // power of ten that fits: 0.5 over 13.7 gives 1, 1 over 400 gives 20, and none over 2000 gives
    // 100.
    const Case cases[] = {{12.3f, 25.7f, 5, 5},  {12.3f, 25.7f, 0.5, 1}, {12.3f, 25.7f, {}, 1},
                          {10, 410, 1, 20},      {10, 2010, {}, 100},    {10, 2010, 150, 150},
                          {0.2f, 0.9f, {}, 0.05}};
    for (const Case& e : cases) {
        st.Result.QammMin = e.qMin;
        st.Result.QammMax = e.qMax;
        EXPECT_DOUBLE_EQ(printedAxisStep(st, e.typed), e.step) << e.qMin << " " << e.qMax;
    }
}

TEST(Footer, TwoCentredTexts) {
    RecordingCanvas c;
    drawFooter(c, ReportIdentity{});
    const QString text = "SPAZIO RISERVATO DATI PERSONALI";
    const auto boxes = c.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].y, 14800);
    EXPECT_EQ(boxes[0].v, 550);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 2u);
    // The same text is centred twice, first at 11 pt and then, 285 lower, at 9 pt.
    EXPECT_DOUBLE_EQ(texts[0].x, (W - tw(text, 11, true, true)) / 2);
    EXPECT_EQ(texts[0].y, 14815);
    EXPECT_DOUBLE_EQ(texts[1].x, (W - tw(text, 9, true, true)) / 2);
    EXPECT_EQ(texts[1].y, 15100);
    EXPECT_EQ(texts[1].state.fontSize, 9);
}

}  // namespace
}  // namespace terval::test
