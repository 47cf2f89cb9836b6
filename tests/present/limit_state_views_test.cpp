#include "present/limit_state_views.h"

#include <gtest/gtest.h>

namespace terval {
namespace {

using View = LimitStateView;

// Three widths at one depth: the first fails bearing on a resistance of 0 (a kinematic factor of
// 0 on a soil without cohesion), the second passes with a horizontal action, the third fails
// sliding; the second is the smallest passing width.
LimitStateResult threeCells() {
    LimitStateResult r;
    r.widths = 3;
    r.depths = 1;
    r.cells.resize(3);
    LimitStateCell& zero = r.cells[0];
    zero.qRd = 0;
    zero.rd = 0;
    zero.actions = CellDesignActions{};
    zero.verdict = Verdict::FailsBearing;
    LimitStateCell& passes = r.cells[1];
    passes.qRd = 412.345;
    passes.rd = 800;
    passes.actions = CellDesignActions{};
    passes.utilisation = 0.5;
    passes.slidingResistance = 100;
    passes.slidingUtilisation = 0.25;
    passes.bearingPasses = passes.slidingPasses = passes.eccentricityPasses = true;
    passes.verdict = Verdict::Passes;
    passes.governing = 1;
    LimitStateCell& slides = r.cells[2];
    slides = passes;
    slides.slidingUtilisation = 1.5;
    slides.slidingPasses = false;
    slides.verdict = Verdict::FailsSliding;
    r.smallestPassing = {1};
    return r;
}

TEST(LimitStateViews, CellsAsShownWithTheirMarks) {
    const LimitStateResult r = threeCells();
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const struct {
        View view;
        const char* texts[3];
        CellMark marks[3];
    } cases[] = {
        {View::Resistance,
         {"0,0", "412,3", "412,3"},
         {CellMark::None, CellMark::None, CellMark::None}},
        {View::Bearing,
         {"Rd = 0", "0,50", "0,50"},
         {CellMark::Fails, CellMark::SmallestPassing, CellMark::Passes}},
        {View::Sliding, {"", "0,25", "1,50"}, {CellMark::None, CellMark::Passes, CellMark::Fails}},
        {View::Verdict,
         {"Nd > Rd", "OK", "Hd > Rh,d"},
         {CellMark::Fails, CellMark::SmallestPassing, CellMark::Fails}},
        {View::Governing,
         {"Comb. 1", "Comb. 2", "Comb. 2"},
         {CellMark::None, CellMark::None, CellMark::None}},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(limitStateCellText(r, c.view, k, 0, PlanShape::Rectangle, it),
                      QString::fromUtf8(c.texts[k]))
                << static_cast<int>(c.view) << ' ' << k;
            EXPECT_EQ(viewMarkOf(r, c.view, k, 0), c.marks[k])
                << static_cast<int>(c.view) << ' ' << k;
        }
        // Out of the table.
        EXPECT_EQ(limitStateCellText(r, c.view, 3, 0, PlanShape::Rectangle, it), "");
    }
    EXPECT_EQ(verdictText(Verdict::FailsEccentricity, PlanShape::Rectangle, it), "e > B/3");
    EXPECT_EQ(verdictText(Verdict::FailsEccentricity, PlanShape::Circle, it), "e > 0,3 B");
}

// A resultant beyond the base shows "e > B/2" where qRd and Nd / Rd were, the sliding figure as it
// is; a load beyond Annex D's undrained bound (Hd > A' cu) says so where Nd / Rd would be.
TEST(LimitStateViews, NoBearingFigureBeyondTheBaseOrTheUndrainedBound) {
    LimitStateResult r;
    r.widths = 2;
    r.depths = 1;
    r.cells.resize(2);
    LimitStateCell& outside = r.cells[0];
    outside.outsideBase = OutsideBase::AcrossB;
    outside.rd = 0;
    outside.actions = CellDesignActions{};
    outside.slidingResistance = 100;
    outside.slidingUtilisation = 0.29;
    outside.slidingPasses = true;
    outside.verdict = Verdict::FailsEccentricity;
    LimitStateCell& bound = r.cells[1];
    bound.actions = CellDesignActions{};
    bound.slidingResistance = 100;
    bound.slidingUtilisation = 2.5;
    bound.eccentricityPasses = true;
    bound.verdict = Verdict::FailsBearing;
    r.smallestPassing = {std::nullopt};
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const struct {
        View view;
        const char* texts[2];
    } cases[] = {{View::Resistance, {"e > B/2", ""}},
                 {View::Bearing, {"e > B/2", "Hd > A' cu"}},
                 {View::Sliding, {"0,29", "2,50"}},
                 {View::Verdict, {"e > B/2", "Nd > Rd"}}};
    for (const auto& c : cases) {
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(limitStateCellText(r, c.view, k, 0, PlanShape::Rectangle, it),
                      QString::fromUtf8(c.texts[k]))
                << static_cast<int>(c.view) << ' ' << k;
    }
    EXPECT_EQ(viewMarkOf(r, View::Bearing, 0, 0), CellMark::Fails);
    LimitStateTableFrame frame;
    frame.size.rows = 2;
    frame.size.columns = 3;
    frame.size.widths = 2;
    frame.size.depths = 1;
    frame.widthsCm = {100, 150};
    frame.depthsCm = {50};
    EXPECT_EQ(limitStateViewCsv(r, View::Resistance, frame, PlanShape::Rectangle, QLocale::c()),
              "qRd (kPa) - D / B (cm),100,150\r\n50,e > B/2,\r\n");
    r.cells[0].outsideBase = OutsideBase::AlongL;
    EXPECT_EQ(limitStateCellText(r, View::Resistance, 0, 0, PlanShape::Circle, it), "e > L/2");
}

TEST(LimitStateViews, ShownTableAsTextAndCsv) {
    const LimitStateResult r = threeCells();
    LimitStateTableFrame frame;
    frame.size = TableSize{};
    frame.size.rows = 2;
    frame.size.columns = 4;
    frame.size.widths = 3;
    frame.size.depths = 1;
    frame.columnHeaders = {"B = 100", "B = 150", "B = 200"};
    frame.rowHeaders = {"D = 50"};
    frame.widthsCm = {100, 150, 200};
    frame.depthsCm = {50};
    EXPECT_EQ(limitStateViewText(r, View::Verdict, frame, PlanShape::Rectangle, QLocale::c()),
              "\tB = 100\tB = 150\tB = 200\nD = 50\tNd > Rd\tOK\tHd > Rh,d\n");
    // "Esporta CSV..." as the table window's: the user's decimal separator (and ';' between
    // fields where it is the comma), the view and its unit in the corner, the cells as shown.
    // Before, every locale got ",100,150,200\r\n50,,0.25,1.5\r\n".
    const QLocale it(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(limitStateViewCsv(r, View::Sliding, frame, PlanShape::Rectangle, it),
              "Hd / Rh,d - D / B (cm);100;150;200\r\n50;;0,25;1,50\r\n");
    EXPECT_EQ(limitStateViewCsv(r, View::Resistance, frame, PlanShape::Rectangle, QLocale::c()),
              "qRd (kPa) - D / B (cm),100,150,200\r\n50,0.0,412.3,412.3\r\n");
    EXPECT_EQ(limitStateViewCsv(r, View::Verdict, frame, PlanShape::Circle, it),
              "Verifica - D / B (cm);100;150;200\r\n50;Nd > Rd;OK;Hd > Rh,d\r\n");
    // A field holding the separator is quoted.
    EXPECT_EQ(limitStateViewCsv(r, View::Sliding, frame, PlanShape::Rectangle, QLocale::c())
                  .substr(0, 28),
              "\"Hd / Rh,d - D / B (cm)\",100");
}

}  // namespace
}  // namespace terval
