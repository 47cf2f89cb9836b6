/*
 * Checks drawScreenGraph against a RecordingSurface. Each test builds a Window GraphModel from a
 * small sweep and paints it with italian(), so numbers carry a decimal comma. The test then
 * compares the recorded operations with ones built in user coordinates (x in cm, y in t/m2) and
 * mapped to pixels by px and py. select and the is... predicates pick grid lines, curves or depth
 * labels out of the recording, so a test can check one kind at a time. ScreenGraphLayout is also
 * checked directly, for the coordinate system and for a zero range.
 */
#include "graph/screen_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "locales.h"
#include "recording_surface.h"

namespace terval {
namespace {

using test::italian;
using test::RecordingSurface;
using test::utf8;

// Widths 50 to 300 cm by 50, depths 0.50 and 0.75 m, Qamm from 10.3 to 20. In a client area of
// 600 x 550 pixels the widths fill all but W("00000Qamm0"), ten characters of 6 pixels: the area
// is 250 / 0.9 cm wide, a character kChar = 2.78 cm, the left edge at 50 - 9 kChar = 25. A pixel
// is 0.02 t/m2 high, so L = 0.2 and the top edge is at 20 + 2 L = 20.4.
constexpr float kGap = std::numeric_limits<float>::quiet_NaN();

// The cells of a sweep, n * widths + k; kGap marks a cell without a value (the sweep keeps 0
// there).
void setCells(GraphSweep& s, std::vector<float> cells) {
    // Tests call this again on sample()'s sweep to replace its cells, so the old marks must go or
    // they would no longer line up with the new cells.
    s.valued.clear();
    for (float& q : cells) {
        s.valued.push_back(std::isnan(q) ? 0 : 1);
        if (std::isnan(q)) q = 0;
    }
    s.qamm = std::move(cells);
}

GraphSweep sample() {
    GraphSweep s;
    s.widthMin = 0.5f;
    s.widthMax = 3.0f;
    s.widthStep = 0.5f;
    s.depthMin = 0.5f;
    s.depthStep = 0.25f;
    s.qammMin = 10.3f;
    s.qammMax = 20;
    // Six widths by two depths make twelve cells, one row of widths per depth.
    s.widths = 6;
    s.depths = 2;
    // The second depth has no value at 150 cm nor at 300: its curve stops and starts again.
    setCells(s, {12, 14, 15, 16, 18, 20,  //
                 11, 12.5f, kGap, 14, 16, kGap});
    return s;
}

const QSizeF kClient(600, 550);
// The 250 cm of widths fill 90% of 600 pixels, so the area is 277.8 cm wide, and one 6-pixel
// character is 1% of that, 2.78 cm.
constexpr double kWidth = 250 / 0.9;
constexpr double kChar = kWidth / 100;  // 6 of 600 pixels
// The widths start nine characters (54 pixels) in, so the left edge is at 50 - 9 × 2.78 = 25 cm.
constexpr double kLeft = 50 - 9 * kChar;

// The expected operations in the window's user coordinates (x in cm, y in t/m2), placed in pixels
// by the sample's coordinate system.
double px(double x) { return (x - kLeft) / kWidth * 600; }
// The area is 11 t/m2 tall, 1.1 times the range from 10 to 20, and its top is at 20.4. So y = 20
// lands 20 pixels down and y = 9.4 at the bottom, 550.
double py(double y) { return (20.4 - y) / 11 * 550; }

// For text, expectOps compares only the kind, the text and the first point.
RecordingSurface::Op text(double x, double y, const char* t) {
    RecordingSurface::Op op;
    op.isText = true;
    op.x1 = px(x);
    op.y1 = py(y);
    op.text = QString::fromUtf8(t);
    return op;
}
RecordingSurface::Op line(double x1, double y1, double x2, double y2, int pen, bool dotted,
                          int colour) {
    RecordingSurface::Op op;
    op.x1 = px(x1);
    op.y1 = py(y1);
    op.x2 = px(x2);
    op.y2 = py(y2);
    op.pen = {pen, dotted};
    op.colour = paletteColour(colour);
    return op;
}
// Axes are solid, width 3, in colour 0. Grid lines are dotted, width 1, in colour 8. Curves are
// solid, width 3, in their depth's colour.
RecordingSurface::Op axis(double x1, double y1, double x2, double y2) {
    return line(x1, y1, x2, y2, 3, false, 0);
}
RecordingSurface::Op grid(double x1, double y1, double x2, double y2) {
    return line(x1, y1, x2, y2, 1, true, 8);
}
RecordingSurface::Op curve(double x1, double y1, double x2, double y2, int colour) {
    return line(x1, y1, x2, y2, 3, false, colour);
}

using Ops = std::vector<RecordingSurface::Op>;

// Sizes are checked first, so a missing or extra operation stops the test before any pairs are
// compared. Positions must agree within 1e-9 pixels.
void expectOps(const Ops& actual, const Ops& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        const auto& a = actual[i];
        const auto& e = expected[i];
        SCOPED_TRACE("operation " + std::to_string(i) + " " + utf8(e.text));
        EXPECT_EQ(a.isText, e.isText);
        EXPECT_EQ(utf8(a.text), utf8(e.text));
        EXPECT_NEAR(a.x1, e.x1, 1e-9);
        EXPECT_NEAR(a.y1, e.y1, 1e-9);
        if (!e.isText) {
            EXPECT_NEAR(a.x2, e.x2, 1e-9);
            EXPECT_NEAR(a.y2, e.y2, 1e-9);
            EXPECT_EQ(a.pen.width, e.pen.width);
            EXPECT_EQ(a.pen.dashed, e.pen.dashed);
            EXPECT_EQ(a.colour, e.colour);
        }
    }
}

Ops select(const Ops& ops, bool (*keep)(const RecordingSurface::Op&)) {
    Ops out;
    for (const auto& op : ops)
        if (keep(op)) out.push_back(op);
    return out;
}

bool isHorizontalGrid(const RecordingSurface::Op& op) {
    return !op.isText && op.pen.dashed && op.y1 == op.y2 && op.x1 != op.x2;
}
bool isVerticalGrid(const RecordingSurface::Op& op) {
    return !op.isText && op.pen.dashed && op.x1 == op.x2;
}
// Colour 0 separates curves from axes, so a curve that the window draws in colour 0 (depth 13) is
// not picked.
bool isCurve(const RecordingSurface::Op& op) {
    return !op.isText && !op.pen.dashed && op.colour != paletteColour(0);
}
bool isDepthLabel(const RecordingSurface::Op& op) {
    return op.isText && op.text.startsWith(QStringLiteral("D = m "));
}

Ops draw(const GraphSweep& s, double step, QSizeF area = kClient) {
    RecordingSurface surface;
    drawScreenGraph(surface, buildGraphModel(s, GraphKind::Window, step), area, italian());
    return surface.ops;
}

TEST(ScreenGraph, CoordinateSystemAndEveryOperationInOrder) {
    const GraphModel model = buildGraphModel(sample(), GraphKind::Window, 5);
    RecordingSurface measure;
    const ScreenGraphLayout layout(model, kClient, measure);
    ASSERT_TRUE(layout.valid());
    EXPECT_NEAR(layout.left(), 25, 1e-9);
    EXPECT_NEAR(layout.top(), 20.4, 1e-9);
    EXPECT_NEAR(layout.width(), kWidth, 1e-9);
    EXPECT_NEAR(layout.height(), 11, 1e-9);
    EXPECT_NEAR(layout.point({50, 20}).x(), 54, 1e-9);
    EXPECT_NEAR(layout.point({50, 20}).y(), 20, 1e-9);
    EXPECT_NEAR(layout.point({50, layout.top() - layout.height()}).y(), 550, 1e-9);

    // The expected order is: caption, Qamm heading, both axes, horizontal grid lines from the
    // bottom up each followed by its label, vertical grid lines from Bmax down each followed by
    // its width, then each depth's segments followed by its label. The second depth's gaps at 150
    // and 300 drop three segments. Its label therefore hangs at 250, its last value: nine
    // characters left and 0.1 (L/2) below the point.
    expectOps(draw(sample(), 5), {
                                     text(50, 20.4, "DIMENSIONE B DELLA FONDAZIONE (cm)"),
                                     text(kLeft, 20, "Qamm"),
                                     text(kLeft, 19.8, "(t/mq)"),
                                     axis(50, 20, 300, 20),
                                     axis(50, 10, 50, 20),
                                     grid(50, 10, 300, 10),
                                     text(50 - 5 * kChar, 10.1, "10,0"),
                                     grid(50, 15, 300, 15),
                                     text(50 - 5 * kChar, 15.1, "15,0"),
                                     grid(50, 20, 300, 20),
                                     text(50 - 5 * kChar, 20.1, "20,0"),
                                     grid(300, 10, 300, 20),
                                     text(300 - 3 * kChar, 20.2, "300"),
                                     grid(250, 10, 250, 20),
                                     text(250 - 3 * kChar, 20.2, "250"),
                                     grid(200, 10, 200, 20),
                                     text(200 - 3 * kChar, 20.2, "200"),
                                     grid(150, 10, 150, 20),
                                     text(150 - 3 * kChar, 20.2, "150"),
                                     grid(100, 10, 100, 20),
                                     text(100 - 3 * kChar, 20.2, "100"),
                                     grid(50, 10, 50, 20),
                                     text(50 - 3 * kChar, 20.2, "50"),
                                     curve(50, 12, 100, 14, 1),
                                     curve(100, 14, 150, 15, 1),
                                     curve(150, 15, 200, 16, 1),
                                     curve(200, 16, 250, 18, 1),
                                     curve(250, 18, 300, 20, 1),
                                     text(300 - 9 * kChar, 19.9, "D = m 0,5"),
                                     curve(50, 11, 100, 12.5, 2),
                                     curve(200, 14, 250, 16, 2),
                                     text(250 - 9 * kChar, 15.9, "D = m 0,75"),
                                 });
}

// Only 100 to 150 joins two values. The value at 250 sits between gaps, so it becomes a
// zero-length line.
TEST(ScreenGraph, ACellWithoutAValueIsAGapNotALineFromZero) {
    GraphSweep s = sample();
    s.depths = 1;
    setCells(s, {kGap, 14, 15, kGap, 18, kGap});
    // A value alone between two gaps is a dot.
    expectOps(select(draw(s, 5), isCurve),
              {curve(100, 14, 150, 15, 1), curve(250, 18, 250, 18, 1)});
}

struct HorizontalGridCase {
    const char* name;
    float qammMax;
    float qammMin;
    double step;
    std::vector<double> lines;
    std::vector<const char*> labels;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const HorizontalGridCase& c, std::ostream* os) { *os << c.name; }

class ScreenHorizontalGrid : public ::testing::TestWithParam<HorizontalGridCase> {};

TEST_P(ScreenHorizontalGrid, RunsFromQ0ByTheStepUpToQmax) {
    const HorizontalGridCase& c = GetParam();
    GraphSweep s = sample();
    s.qammMax = c.qammMax;
    s.qammMin = c.qammMin;
    const Ops ops = draw(s, c.step);
    // This sample's pixels differ from the standard one's: map with its own layout.
    const GraphModel model = buildGraphModel(s, GraphKind::Window, c.step);
    RecordingSurface measure;
    const ScreenGraphLayout layout(model, kClient, measure);
    // L is 10 pixels in t/m2, taken from the range (at least one unit). Value labels sit L/2 above
    // their line.
    const double L = 10 * (1.1 * std::max(model.scale.range(), 1.0) / 550);
    Ops lines, labels;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        RecordingSurface::Op l = grid(0, 0, 0, 0);
        const QPointF a = layout.point({50, c.lines[i]});
        const QPointF b = layout.point({300, c.lines[i]});
        l.x1 = a.x(), l.y1 = a.y(), l.x2 = b.x(), l.y2 = b.y();
        lines.push_back(l);
        RecordingSurface::Op t = text(0, 0, c.labels[i]);
        const QPointF at = layout.point({50 - 5 * kChar, c.lines[i] + L / 2});
        t.x1 = at.x(), t.y1 = at.y();
        labels.push_back(t);
    }
    expectOps(select(ops, isHorizontalGrid), lines);
    // Value labels are picked by x alone, as only they start five characters left of 50 cm.
    const double labelX = layout.point({50 - 5 * kChar, 0}).x();
    Ops drawnLabels;
    for (const auto& op : ops)
        if (op.isText && std::abs(op.x1 - labelX) < 1e-9) drawnLabels.push_back(op);
    expectOps(drawnLabels, labels);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScreenHorizontalGrid,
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

TEST(ScreenGraph, AZeroRangeIsDrawnAsARangeOfOneUnit) {
    GraphSweep s = sample();
    s.qammMax = 10;
    const GraphModel model = buildGraphModel(s, GraphKind::Window, 1);
    RecordingSurface measure;
    const ScreenGraphLayout layout(model, kClient, measure);
    // The range 0 is drawn as 1, so the height is 1.1 and L = 10 × 1.1 / 550 = 0.02, which puts
    // the top at 10 + 2L.
    EXPECT_NEAR(layout.height(), 1.1, 1e-12);
    EXPECT_NEAR(layout.top(), 10 + 2 * 10 * 1.1 / 550, 1e-12);
}

TEST(ScreenGraph, VerticalGridStartsAtBmax) {
    GraphSweep s = sample();
    s.widthMax = 2.8f;  // 280 - 50 is not a whole number of steps: no line at Bmin
    const Ops ops = draw(s, 5);
    std::vector<double> xs;
    for (const auto& op : select(ops, isVerticalGrid)) xs.push_back(op.x1);
    // 230 cm of widths in 90% of 600 pixels.
    const double width = 230 / 0.9;
    // The left edge lies 54 pixels (nine characters) left of 50 cm, with width / 600 cm per pixel.
    const double left = 50 - 54 * width / 600;
    std::vector<double> expected;
    for (double x : {280, 230, 180, 130, 80}) expected.push_back((x - left) / width * 600);
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9);
    std::vector<std::string> labels;
    for (const auto& op : ops)
        if (op.isText && std::abs(op.y1 - py(20.2)) < 1e-9) labels.push_back(utf8(op.text));
    EXPECT_EQ(labels, (std::vector<std::string>{"280", "230", "180", "130", "80"}));
}

// With one width there is no segment to draw. Each label starts at kLeft, nine characters left of
// 50, and 0.1 below its value: 12 gives 11.9.
TEST(ScreenGraph, ASingleWidthDrawsNoLineAndLabelsEachCurveAtItsPoint) {
    GraphSweep s = sample();
    s.widths = 1;
    setCells(s, {12, 11});
    const Ops ops = draw(s, 5);
    EXPECT_TRUE(select(ops, isCurve).empty());
    expectOps(select(ops, isDepthLabel),
              {text(kLeft, 11.9, "D = m 0,5"), text(kLeft, 10.9, "D = m 0,75")});
}

// Only the first depth draws its five segments. The empty depth is labelled as if at 50 cm and
// Qamm 0, hence -0.1.
TEST(ScreenGraph, ADepthWithEveryCellEmptyIsLabelledAtItsFirstWidth) {
    GraphSweep s = sample();
    setCells(s, {12, 14, 15, 16, 18, 20, kGap, kGap, kGap, kGap, kGap, kGap});
    const Ops ops = draw(s, 5);
    EXPECT_EQ(select(ops, isCurve).size(), 5u);
    expectOps(select(ops, isDepthLabel),
              {text(300 - 9 * kChar, 19.9, "D = m 0,5"), text(kLeft, -0.1, "D = m 0,75")});
}

// With 46 depths of 0.5 m from 0.5, the last depth is 0.5 + 45 × 0.5 = 23.0. Excluding dotted
// lines leaves out the grid line at 15, and colours[5n + 4] is the last segment of depth n.
TEST(ScreenGraph, CurvesPastTheWhiteOneAreLabelledButNotDrawn) {
    GraphSweep s = sample();
    s.depths = 46;
    s.depthStep = 0.5f;
    setCells(s, std::vector<float>(static_cast<size_t>(s.widths) * s.depths, 15.0f));
    const Ops ops = draw(s, 5);
    const Ops labels = select(ops, isDepthLabel);
    ASSERT_EQ(labels.size(), 46u);
    EXPECT_EQ(utf8(labels[45].text), "D = m 23,0");
    // Every curve is flat at 15: five lines each for the 44 depths that have a colour.
    std::vector<PaletteColour> colours;
    for (const auto& op : ops)
        if (!op.isText && !op.pen.dashed && op.y1 == py(15) && op.y2 == py(15))
            colours.push_back(op.colour);
    ASSERT_EQ(colours.size(), 44u * 5u);
    for (int n = 0; n < 44; ++n)
        EXPECT_EQ(colours[5 * n + 4], paletteColour(curvePaletteIndex(CurveColours::Window, n)))
            << n;
}

// A width range that ends below its start, an empty client area and a step of 0 each leave the
// surface untouched.
TEST(ScreenGraph, NothingIsDrawnWithoutACoordinateSystem) {
    GraphSweep s = sample();
    s.widthMax = 0;
    EXPECT_TRUE(draw(s, 5).empty());
    EXPECT_TRUE(draw(sample(), 5, QSizeF(0, 0)).empty());
    EXPECT_TRUE(draw(sample(), 0).empty());
}

}  // namespace
}  // namespace terval
