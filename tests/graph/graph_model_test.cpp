/*
 * Tests that buildGraphModel turns a GraphSweep into curves, ticks and label positions for the
 * on-screen window and for the report, and that graphSweepOf copies a finished sweep's bounds and
 * cells. oneCurve builds a one-depth sweep for the parameterised gap cases. Those cases check that
 * cells without a value split a curve into runs, and where each picture hangs the curve's label.
 * Other tests pin the width ticks of each picture, the report's value ticks and what a step of 0
 * does.
 */
#include "graph/graph_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "project/sweep/state_sweep.h"
#include "project_states.h"

namespace terval {
namespace {

// Widths 50 to 300 cm by 50, one depth of 0.5 m, Qamm from 10 to 20.
GraphSweep oneCurve(std::vector<float> cells) {
    GraphSweep s;
    s.widthMin = 0.5f;
    s.widthMax = 3.0f;
    s.widthStep = 0.5f;
    s.depthMin = 0.5f;
    s.depthStep = 0.25f;
    s.qammMin = 10;
    s.qammMax = 20;
    // The width count follows the cells given, so callers pass six cells to match 0.5 to 3.0 m by
    // 0.5.
    s.widths = static_cast<int>(cells.size());
    s.depths = 1;
    // NaN marks a cell without a value here; the sweep keeps 0 there and leaves it unmarked.
    for (float& q : cells) {
        s.valued.push_back(std::isnan(q) ? 0 : 1);
        if (std::isnan(q)) q = 0;
    }
    s.qamm = std::move(cells);
    return s;
}

// The widths' indices of each run of the curve.
std::vector<std::vector<int>> columnsOf(const GraphCurve& curve, GraphKind kind) {
    // Window points carry x in cm, so (x - 50) / 50 maps 50 to index 0 and 300 to 5. Report points
    // are compared with x as it stands, so there x is already the width index.
    std::vector<std::vector<int>> runs;
    for (const auto& run : curve.runs) {
        runs.emplace_back();
        for (const GraphPoint& p : run)
            runs.back().push_back(
                static_cast<int>(kind == GraphKind::Window ? (p.x - 50) / 50 : p.x));
    }
    return runs;
}

struct GapCase {
    const char* name;
    std::vector<float> cells;
    std::vector<std::vector<int>> runs;
    int windowLabel;                 // the width index the window's label hangs from
    std::optional<int> reportLabel;  // the report labels only a curve that reaches the last width
};
[[maybe_unused]] void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class GraphGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(GraphGaps, ACellWithoutAValueSplitsTheCurve) {
    const GapCase& c = GetParam();
    // Both pictures must split the curve at the same cells, so every case runs through each.
    for (const GraphKind kind : {GraphKind::Window, GraphKind::Report}) {
        const GraphModel model = buildGraphModel(oneCurve(c.cells), kind, 5);
        ASSERT_EQ(model.curves.size(), 1u);
        const GraphCurve& curve = model.curves[0];
        EXPECT_EQ(columnsOf(curve, kind), c.runs);
        for (const auto& run : curve.runs)
            for (const GraphPoint& p : run) EXPECT_TRUE(std::isfinite(p.q));
        if (kind == GraphKind::Window) {
            // The window labels every curve, even one with no point at all: NoValue expects its
            // label at width index 0.
            ASSERT_TRUE(curve.labelAt);
            EXPECT_EQ(curve.labelAt->x, 50 + 50 * c.windowLabel);
        } else {
            EXPECT_EQ(curve.labelAt.has_value(), c.reportLabel.has_value());
            if (c.reportLabel) {
                EXPECT_EQ(curve.labelAt->x, *c.reportLabel);
            }
        }
    }
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Traced cases: in HoleInTheMiddle, cell 2 is empty, giving runs {0,1} and {3,4,5}. In
// TrailingHole, the last width is empty, so the window's label moves back to index 4 and the
// report gives none. In LonePoint, an isolated value becomes a run of one.
INSTANTIATE_TEST_SUITE_P(
    Cells, GraphGaps,
    ::testing::Values(
        GapCase{"Whole", {12, 14, 15, 16, 18, 20}, {{0, 1, 2, 3, 4, 5}}, 5, 5},
        GapCase{"HoleInTheMiddle", {12, 14, kNan, 16, 18, 20}, {{0, 1}, {3, 4, 5}}, 5, 5},
        GapCase{"LeadingHoles", {kNan, kNan, 15, 16, 18, 20}, {{2, 3, 4, 5}}, 5, 5},
        GapCase{"TrailingHole", {12, 14, 15, 16, 18, kNan}, {{0, 1, 2, 3, 4}}, 4, std::nullopt},
        GapCase{"LonePoint", {12, kNan, 15, kNan, 18, 20}, {{0}, {2}, {4, 5}}, 5, 5},
        GapCase{"NoValue", {kNan, kNan, kNan, kNan, kNan, kNan}, {}, 0, std::nullopt},
        // A Qamm of 0 is a point of the curve, not a gap.
        GapCase{"ZeroesArePoints", {12, 0, 15, 0, 0, 0}, {{0, 1, 2, 3, 4, 5}}, 5, 5},
        GapCase{"AllZero", {0, 0, 0, 0, 0, 0}, {{0, 1, 2, 3, 4, 5}}, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphModel, EachPictureNumbersItsWidthsAndDepths) {
    GraphSweep s = oneCurve({12, 14, 15, 16, 18, 20});
    // Ticks step down by 50 from 280 and stop at 80, since the next one, 30, is below the 50 cm
    // start.
    s.widthMax = 2.8f;  // 280 - 50 is not a whole number of steps
    s.depths = 1;
    const GraphModel window = buildGraphModel(s, GraphKind::Window, 5);
    std::vector<double> windowTicks;
    for (const WidthTick& t : window.widthTicks) windowTicks.push_back(t.widthCm);
    // The window's grid steps down from Bmax; the report marks the widths of the sweep.
    EXPECT_EQ(windowTicks, (std::vector<double>{280, 230, 180, 130, 80}));
    const GraphModel report = buildGraphModel(s, GraphKind::Report, 5);
    std::vector<double> reportTicks;
    for (const WidthTick& t : report.widthTicks) reportTicks.push_back(t.widthCm);
    // The sweep still has six cells, so the report marks 50 to 300 even though widthMax is now
    // 2.8, and its first tick draws no grid line.
    EXPECT_EQ(reportTicks, (std::vector<double>{50, 100, 150, 200, 250, 300}));
    EXPECT_FALSE(report.widthTicks[0].gridLine);
    // 280 cm lies (280 - 50) / 50 = 4.6 steps past the first width.
    EXPECT_NEAR(report.xLast, 4.6, 1e-6);  // nB
}

TEST(GraphModel, TheReportsBottomGridLineComesLastAndStaysForARefusedStep) {
    const GraphSweep s = oneCurve({12, 14, 15, 16, 18, 20});
    std::vector<std::pair<int, double>> ticks;
    for (const ValueTick& t : buildGraphModel(s, GraphKind::Report, 5).valueTicks)
        ticks.emplace_back(t.index, t.q);
    // With a step of 5 from 10 to 20, the lines at 15 and 20 (indices 1 and 2) come first, and the
    // bottom line at 10 (index 0) comes last.
    EXPECT_EQ(ticks, (std::vector<std::pair<int, double>>{{1, 15}, {2, 20}, {0, 10}}));
    // A step of 0 leaves only the bottom line at qammMin.
    const GraphModel refused = buildGraphModel(s, GraphKind::Report, 0);
    ASSERT_EQ(refused.valueTicks.size(), 1u);
    EXPECT_EQ(refused.valueTicks[0].q, 10);
    // The window draws nothing without a step.
    EXPECT_FALSE(buildGraphModel(s, GraphKind::Window, 0).drawable);
}

TEST(GraphSweep, TakesTheLastSweepWithinItsWidthsAndDepths) {
    // The asserts below expect five widths from 1.0 to 3.0 m by 0.5 and three depths from 0.5 m.
    ProjectState s = test::makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                                     {"100", "300", "50", "50", "150", "50"});
    RunSweep(s);
    // A result cell emptied after the sweep must reach graphSweepOf as 0 with no value mark, while
    // every other cell is copied unchanged.
    s.Result.Grids.QammGrid.cell(2, 1) = kNan;
    const GraphSweep sweep = graphSweepOf(s);
    EXPECT_EQ(sweep.widthMin, 1.0f);
    EXPECT_EQ(sweep.widthMax, 3.0f);
    EXPECT_EQ(sweep.widthStep, 0.5f);
    EXPECT_EQ(sweep.depthMin, 0.5f);
    EXPECT_EQ(sweep.widths, 5);
    EXPECT_EQ(sweep.depths, 3);
    EXPECT_EQ(sweep.qammMax, s.Result.QammMax);
    EXPECT_EQ(sweep.qammMin, s.Result.QammMin);
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 5; ++k)
            if (k != 2 || n != 1) {
                EXPECT_EQ(sweep.at(k, n), s.Result.Grids.QammGrid.at(k, n));
            }
    EXPECT_EQ(sweep.at(2, 1), 0.0f);
    EXPECT_FALSE(sweep.hasValue(2, 1));
}

}  // namespace
}  // namespace terval
