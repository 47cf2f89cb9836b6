// The extent a Calculate gives its results, as the outputs read it, and the one writer of every
// table over the grid.
#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "graph/graph_sweep.h"
#include "locales.h"
#include "present/grid_output.h"
#include "present/limit_state_output.h"
#include "present/settlement_output.h"
#include "present/table_output.h"
#include "project/project.h"
#include "report/recording_canvas.h"
#include "report/report_page.h"
#include "scripted_prompts.h"

namespace terval {
namespace {

using test::kItalian;

// Every text the report's Qamm table draws, its headers included.
std::vector<QString> reportTableTexts(const ProjectState& state) {
    RecordingCanvas canvas;
    ReportInputs inputs;
    inputs.locale = kItalian;
    drawQammTable(canvas, state, inputs);
    std::vector<QString> texts;
    for (const RecordingCanvas::Op& op : canvas.texts()) texts.push_back(op.text);
    return texts;
}

// What the outputs read of the table: the window's and the batch's text, the report's table and
// the graph's ranges.
struct TableReading {
    std::string text;
    std::vector<QString> report;
    float graphWidthMin = 0, graphDepthStep = 0;
    int graphWidths = 0;
    bool operator==(const TableReading&) const = default;
};

TableReading readingOf(const ProjectState& state) {
    const GraphSweep sweep = graphSweepOf(state);
    return {tableAsText(QammTable(state, kItalian)), reportTableTexts(state), sweep.widthMin,
            sweep.depthStep, sweep.widths};
}

class GridExtentTest : public ::testing::Test {
  protected:
    // B 100..300 by 50 cm (5 widths), D 50..150 by 50 cm (3 depths), calculated.
    void SetUp() override {
        test::fillValidProject(project);
        project.chooseCombination("ntc2018");
        ASSERT_TRUE(project.calculate());
    }

    ScriptedPrompts prompts;
    Project project{prompts, kItalian};
};

// Boxes typed after Calculate change neither the table the outputs show nor its headers: they
// are the extent of the Calculate that made the cells. Before, each reader sized and headed the
// table from the boxes as they stood: "B = 120" over the cells computed at B = 100.
TEST_F(GridExtentTest, BoxesTypedAfterCalculateLeaveTheTablesExtent) {
    const TableReading before = readingOf(project.state());
    ASSERT_EQ(before.text.substr(0, before.text.find('\n')),
              "\tB = 100\tB = 150\tB = 200\tB = 250\tB = 300");
    project.setText(Box::WidthMin, QStringLiteral("120"));
    project.setText(Box::WidthStep, QStringLiteral("40"));
    project.setText(Box::DepthMin, QStringLiteral("60"));
    project.setText(Box::DepthMax, QStringLiteral("300"));
    ASSERT_NE(project.state().WidthB, 1.0f);

    EXPECT_EQ(readingOf(project.state()), before);
    const GridExtent& extent = project.tableExtent();
    EXPECT_EQ(extent.size, (TableSize{.columns = 6, .rows = 4, .widths = 5, .depths = 3}));
    EXPECT_EQ(extent.widthsCm, (std::vector<float>{100, 150, 200, 250, 300}));
    EXPECT_EQ(extent.depthsCm, (std::vector<float>{50, 100, 150}));
    // The check's result carries the same extent.
    ASSERT_NE(project.limitStateResult(), nullptr);
    EXPECT_EQ(project.limitStateResult()->extent, extent);
}

// The report heads its fixed 13 columns and 6 rows past a smaller table as the sweep would have
// summed them; the extent's own headers are their first.
TEST_F(GridExtentTest, HeadersContinuePastTheTableForTheReport) {
    const GridExtent& extent = project.tableExtent();
    const std::vector<float> widths = extent.widthHeadersCm(13);
    ASSERT_EQ(widths.size(), 13u);
    EXPECT_EQ(std::vector<float>(widths.begin(), widths.begin() + 5), extent.widthsCm);
    EXPECT_EQ(widths.back(), 700.0f);
    EXPECT_EQ(extent.depthHeadersCm(6), (std::vector<float>{50, 100, 150, 200, 250, 300}));
    EXPECT_EQ(extent.depthHeadersCm(2), (std::vector<float>{50, 100}));
    EXPECT_TRUE(extent.widthHeadersCm(0).empty());
}

// The check keeps what its runs share: the design soil of the layers the Calculate read, however
// the boxes change afterwards. Before, the report read them again from the boxes.
TEST_F(GridExtentTest, TheChecksDesignValuesAreKeptWithItsResult) {
    ASSERT_NE(project.limitStateResult(), nullptr);
    const std::vector<RunDesignValues> runs = project.limitStateResult()->runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(project.limitStateResult()->combination, LimitStateCombination::Ntc2018);
    EXPECT_EQ(runs[0].layerCount, 2);
    const double cohesion = runs[0].soil[0].LayerCohesion;
    EXPECT_GT(cohesion, 0);
    project.setLayerText(LayerBox::Cohesion, 0, QStringLiteral("2"));
    project.recomputeLimitState();
    EXPECT_EQ(project.limitStateResult()->runs[0].soil[0].LayerCohesion, cohesion);
}

// The worked footing reads the check's own cell, not one computed again.
TEST_F(GridExtentTest, TheWorkedFootingIsTheChecksCell) {
    const std::optional<WorkedFooting> worked = project.workedFooting();
    ASSERT_TRUE(worked);
    const LimitStateCell& cell = project.limitStateResult()->cell(worked->k, worked->n);
    EXPECT_EQ(worked->cell.qRd, cell.qRd);
    EXPECT_EQ(worked->cell.rd, cell.rd);
    EXPECT_EQ(worked->cell.area, cell.area);
}

// One writer for every table over the grid: the headers from the extent, a cell's text only for
// the widths and depths computed (a column past the last computed width stays empty).
TEST(GridWriter, TextCsvAndJsonOfAnyGridResult) {
    const GridExtent extent = gridExtentOf(
        TableSize{.columns = 4, .rows = 3, .widths = 2, .depths = 2}, 1.0f, 0.35f, 0.5f, 0.5f);
    const GridFrame frame = gridFrameOf(extent, kItalian);
    const GridCellText cell = [](int k, int n) { return std::to_string(10 * n + k); };
    EXPECT_EQ(gridText(frame, cell),
              "\tB = 100\tB = 135\tB = 170\n"
              "D = 50\t0\t1\t\n"
              "D = 100\t10\t11\t\n");
    CsvDialect dialect{';', ',', "Q"};
    EXPECT_EQ(gridCsv(frame, cell, dialect), "Q;100;135;170\r\n50;0;1;\r\n100;10;11;\r\n");
    EXPECT_EQ(gridJsonCells(extent.size, 4,
                            [](int k, int n) { return ", \"v\": " + std::to_string(k + n); }),
              "[\n"
              "    {\"k\": 0, \"n\": 0, \"v\": 0},\n"
              "    {\"k\": 1, \"n\": 0, \"v\": 1},\n"
              "    {\"k\": 0, \"n\": 1, \"v\": 1},\n"
              "    {\"k\": 1, \"n\": 1, \"v\": 2}\n"
              "  ]");
    EXPECT_EQ(gridJsonCells(TableSize{}, 6, cell), "[]");
}

// Before a Calculate there is no table: the window's corner alone, no header.
TEST(GridWriter, NoTableBeforeACalculate) {
    const ProjectState state;
    const QammTable table(state, kItalian);
    EXPECT_EQ(table.rows(), 1);
    EXPECT_EQ(table.columns(), 1);
    EXPECT_EQ(tableAsText(table), "\n");
    EXPECT_EQ(tableAsCsv(state.Result), "\r\n");
}

}  // namespace
}  // namespace terval
