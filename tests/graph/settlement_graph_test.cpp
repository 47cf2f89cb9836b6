/*
 * Checks the graph of Qamm limited by settlement. oneDepth and threeDepths fill a SweepResult and
 * a matching SettlementResult, buildSettlementGraph turns them into a GraphModel, and the tests
 * read its curves, ticks, captions and legend. A curve is split into runs at cells without a
 * value. Points where the settlement governs are dashed, and a point is inserted where q_s crosses
 * the bearing's Qamm. The same model then goes through drawScreenGraph onto a recording surface,
 * where every text must stay inside the margins and apart from the others, and through
 * graphImageBytes into PNG and SVG bytes.
 */
#include "graph/settlement_graph.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QRectF>

#include "graph/graph_image.h"
#include "graph/screen_graph.h"
#include "recording_surface.h"

namespace terval {
namespace {

// Kilopascals per t/m2: 10 t/m2 of Qamm is 98.0665 kPa, the line that every cell of oneDepth
// compares its q_s with.
constexpr double kKpa = 9.80665;

// One depth (1 m), widths 1, 2, 3 ... m, Qamm 10 t/m2 everywhere (98.0665 kPa); q_s given per
// width (none: no settlement).
struct Table {
    // Widths, depths and the Qamm grid in t/m2, as the graph's axes read them.
    SweepResult sweep;
    // Cells are pushed width by width for one depth, then the same for each further depth.
    SettlementResult settlements;
};

// Widths are k + 1 metres, so the graph's axis reads 100, 200, 300 ... cm. A cell is
// settlement-governed only when q_s exists and falls below 98.0665 kPa. Then q_s becomes its
// allowable value; otherwise the bearing's 98.0665 does. For q_s 120 the cell stays Bearing at
// 98.0665, and for 80 it is Settlement at 80.
Table oneDepth(std::vector<std::optional<double>> qs) {
    Table t;
    const int widths = static_cast<int>(qs.size());
    t.sweep.Widths = widths;
    t.sweep.Depths = 1;
    t.sweep.DepthsD[0] = 1;
    // The grid is reset to widths by one depth before setQamm fills it.
    t.sweep.Grids.resetQamm(widths, 1);
    t.settlements.widths = widths;
    t.settlements.depths = 1;
    for (int k = 0; k < widths; ++k) {
        t.sweep.WidthsB[k] = static_cast<float>(k + 1);
        t.sweep.Grids.setQamm(k, 0, 10.0f);
        SettlementCell c;
        c.hasValue = true;
        c.qSettlementKpa = qs[k];
        // A missing q_s (nullopt) counts as no settlement, so such a cell stays on the bearing
        // line.
        const bool settles = qs[k] && *qs[k] < 10 * kKpa;
        c.qAllowableKpa = settles ? *qs[k] : 10 * kKpa;
        c.governs = settles ? SettlementGoverns::Settlement : SettlementGoverns::Bearing;
        t.settlements.cells.push_back(c);
    }
    return t;
}

// Just the tick values, so that a whole axis compares as one vector.
std::vector<double> valuesOf(const GraphModel& m) {
    std::vector<double> v;
    for (const ValueTick& t : m.valueTicks) v.push_back(t.q);
    return v;
}

// The same for the width axis, in cm.
std::vector<double> widthsOf(const GraphModel& m) {
    std::vector<double> v;
    for (const WidthTick& t : m.widthTicks) v.push_back(t.x);
    return v;
}

TEST(SettlementGraph, TheSettlementGovernedPartIsDashedAndCutWhereTheLinesCross) {
    // q_s falls from 200 to 50 kPa: it crosses Qamm (98.0665) between 200 cm (q_s 120) and
    // 300 cm (q_s 80), at t = (120 − 98.0665) / (120 − 80) = 0.5483375.
    const Table t = oneDepth({200.0, 120.0, 80.0, 50.0});
    const GraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    ASSERT_TRUE(m.drawable);
    EXPECT_EQ(m.kind, GraphKind::Settlement);
    ASSERT_EQ(m.curves.size(), 1u);
    ASSERT_EQ(m.curves[0].runs.size(), 1u);
    // Five points: the two bearing-governed widths, the inserted crossing, then the two
    // settlement-governed widths.
    const std::vector<GraphPoint>& run = m.curves[0].runs[0];
    const double q = 10 * kKpa;
    ASSERT_EQ(run.size(), 5u);
    EXPECT_EQ(run[0], (GraphPoint{100, q, false}));
    EXPECT_EQ(run[1], (GraphPoint{200, q, false}));
    EXPECT_FALSE(run[2].dashed);  // the line up to the crossing is the bearing's
    // With Qamm 98.0665 the crossing lies 0.5483375 of the way from 200 to 300 cm, at x =
    // 254.83375.
    EXPECT_DOUBLE_EQ(run[2].x, 200 + (120 - q) / 40 * 100);
    EXPECT_DOUBLE_EQ(run[2].q, q);
    EXPECT_EQ(run[3], (GraphPoint{300, 80, true}));
    EXPECT_EQ(run[4], (GraphPoint{400, 50, true}));
    // The depth's label is anchored at the curve's last point.
    EXPECT_EQ(m.curves[0].labelAt, run[4]);
    EXPECT_EQ(m.curves[0].depth, 1.0f);

    // Both axes by a round step, from the one grid routine: 0 to 100 kPa by 20 (Qmax 98.07),
    // 100 to 400 cm by 50; no grid line over an axis.
    EXPECT_EQ(valuesOf(m), (std::vector<double>{0, 20, 40, 60, 80, 100}));
    EXPECT_EQ(m.scale.bottom, 0);
    EXPECT_EQ(m.scale.top, 100);
    // The lowest tick lies on the horizontal axis, so it draws no grid line; the higher ticks do.
    EXPECT_FALSE(m.valueTicks.front().gridLine);
    EXPECT_TRUE(m.valueTicks.back().gridLine);
    EXPECT_EQ(widthsOf(m), (std::vector<double>{100, 150, 200, 250, 300, 350, 400}));
    EXPECT_FALSE(m.widthTicks.front().gridLine);
    // Each width tick carries its width in cm besides its x position.
    EXPECT_EQ(m.widthTicks.back().widthCm, 400.0f);
    EXPECT_EQ(m.xFirst, 100);
    EXPECT_EQ(m.xLast, 400);
    EXPECT_EQ(m.captions.widthAxis, "B (cm)");
    EXPECT_EQ(m.captions.value, "Qamm limitato (kPa)");
    EXPECT_EQ(m.captions.unit, "");
    // One legend sample per line style: solid for the bearing, dashed for the settlement.
    ASSERT_EQ(m.legend.size(), 2u);
    EXPECT_FALSE(m.legend[0].dashed);
    EXPECT_TRUE(m.legend[1].dashed);
}

TEST(SettlementGraph, ACellWithoutAValueBreaksTheCurve) {
    Table t = oneDepth({std::nullopt, std::nullopt, 50.0, 40.0});
    // Cell 0 (no q_s) is bearing-governed at 100 cm, and cell 1 loses its value, so 100 cm has no
    // neighbour to join.
    t.settlements.cells[1].hasValue = false;
    const GraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    ASSERT_EQ(m.curves.size(), 1u);
    // 100 cm stands alone (a dot), then 300 to 400 cm, dashed.
    const std::vector<std::vector<GraphPoint>> runs{{{100, 10 * kKpa, false}},
                                                    {{300, 50, true}, {400, 40, true}}};
    EXPECT_EQ(m.curves[0].runs, runs);
    EXPECT_EQ(m.curves[0].labelAt, (GraphPoint{400, 40, true}));

    // No cells at all, or cells none of which has a value, leave nothing to draw.
    EXPECT_FALSE(buildSettlementGraph(SettlementResult{}, t.sweep).drawable);
    for (SettlementCell& c : t.settlements.cells) c.hasValue = false;
    EXPECT_FALSE(buildSettlementGraph(t.settlements, t.sweep).drawable);
}

TEST(SettlementGraph, OneWidthStandsInARoundSpan) {
    const Table t = oneDepth({50.0});
    const GraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    ASSERT_TRUE(m.drawable);
    // 100 cm alone: a step of 20 cm (100 / 8 = 12.5), the axis from 100 to 120.
    EXPECT_EQ(m.xFirst, 100);
    EXPECT_EQ(m.xLast, 120);
    // q_s 50 is below 98.0665, so the lone point is dashed.
    EXPECT_EQ(m.curves[0].runs, (std::vector<std::vector<GraphPoint>>{{{100, 50, true}}}));
}

// Three depths whose curves end close together, so that their labels must make room.
Table threeDepths() {
    // Depths are 0.5, 1 and 1.5 m. The second and third depths copy the first depth's cells with
    // qAllowableKpa raised by 1 and 2 kPa, so the three curves end 1 kPa apart and their labels
    // crowd together.
    Table t = oneDepth({200.0, 120.0, 80.0, 50.0});
    t.sweep.Depths = 3;
    t.settlements.depths = 3;
    // After the grid is reset to 4 widths by 3 depths, each of its twelve values is set to 10
    // t/m2.
    t.sweep.Grids.resetQamm(4, 3);
    for (int n = 0; n < 3; ++n) {
        t.sweep.DepthsD[n] = 0.5f * static_cast<float>(n + 1);
        for (int k = 0; k < 4; ++k) t.sweep.Grids.setQamm(k, n, 10.0f);
    }
    for (int n = 1; n < 3; ++n) {
        for (int k = 0; k < 4; ++k) {
            SettlementCell c = t.settlements.cells[static_cast<size_t>(k)];
            c.qAllowableKpa += n;
            t.settlements.cells.push_back(c);
        }
    }
    return t;
}

// Screen rectangle with y growing downwards, as the checks compare top with area.top() and bottom
// with area.bottom().
struct Box {
    double left, top, right, bottom;
};

// Every text inside `area` and none over another, in the recording surface's measures.
void expectTextsApart(const test::RecordingSurface& surface, const QRectF& area) {
    std::vector<std::pair<Box, QString>> texts;
    for (const test::RecordingSurface::Op& op : surface.ops) {
        if (!op.isText) continue;
        // The surface gives no text extent, so each text is taken as 6 units wide per character
        // and 10 high, from its anchor (x1, y1).
        const Box b{op.x1, op.y1, op.x1 + 6.0 * op.text.size(), op.y1 + 10};
        EXPECT_GE(b.left, area.left()) << op.text.toStdString();
        EXPECT_LE(b.right, area.right()) << op.text.toStdString();
        EXPECT_GE(b.top, area.top()) << op.text.toStdString();
        EXPECT_LE(b.bottom, area.bottom()) << op.text.toStdString();
        // Each text is compared with every earlier one; boxes that only touch at an edge count as
        // apart.
        for (const auto& [other, text] : texts) {
            const bool apart = b.right <= other.left || other.right <= b.left ||
                               b.bottom <= other.top || other.bottom <= b.top;
            EXPECT_TRUE(apart) << op.text.toStdString() << " over " << text.toStdString();
        }
        texts.push_back({b, op.text});
    }
}

TEST(SettlementGraph, TheOnePainterDrawsItDashedWhereTheSettlementGoverns) {
    const GraphModel m = buildSettlementGraph(threeDepths().settlements, threeDepths().sweep);
    // The smaller canvas checks that the layout still fits inside margins of 8 units on each side.
    for (const QSizeF size : {QSizeF(600, 400), QSizeF(400, 260)}) {
        test::RecordingSurface surface;
        drawScreenGraph(surface, m, size, QLocale::c());
        // The first depth's colour of the report's palette (navy): two solid lines to the
        // crossing, two dashed after it.
        int solid = 0, dashed = 0, legendDashed = 0;
        // The first depth's curve has five points, so four segments: 100 to 200 and 200 to the
        // crossing are solid, the crossing to 300 and 300 to 400 are dashed. paletteColour(0) is
        // counted only for dashed lines, where the legend's settlement sample is the one expected.
        for (const test::RecordingSurface::Op& op : surface.ops) {
            if (!op.isText && op.colour == paletteColour(1)) (op.pen.dashed ? dashed : solid) += 1;
            if (!op.isText && op.pen.dashed && op.colour == paletteColour(0)) ++legendDashed;
        }
        EXPECT_EQ(solid, 2);
        EXPECT_EQ(dashed, 2);
        EXPECT_EQ(legendDashed, 1);
        SCOPED_TRACE(size.width());
        expectTextsApart(surface, QRectF(QPointF(0, 0), size).adjusted(8, 8, -8, -8));
    }
}

// Painting into an image takes the fonts of a GUI application.
void needGuiApplication() {
    // QGuiApplication keeps references to argc and argv, so they are static to outlive it. The
    // application itself is static, made once and kept for the rest of the run.
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_graph";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

TEST(SettlementGraph, SavedAsPngAndSvgAsTheQammGraphIs) {
    needGuiApplication();
    const GraphModel m = buildSettlementGraph(threeDepths().settlements, threeDepths().sweep);
    const QString title = settlementGraphImageTitle(QStringLiteral("cantiere"));
    EXPECT_EQ(title, QStringLiteral("Qamm limitato dal cedimento (kPa) in funzione di B (cm) - "
                                    "cantiere"));
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // The graph is 500 by 300; the title band adds kImageTitleHeight rows on top.
    const QImage png =
        QImage::fromData(graphImageBytes(m, QSize(500, 300), false, title, italian), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(500, 300 + kImageTitleHeight));
    // The navy of the first curve is in the picture below the title band.
    bool navy = false;
    // Rows of the title band are skipped so that only the graph's pixels count; the scan stops at
    // the first exact navy pixel.
    for (int y = kImageTitleHeight; y < png.height() && !navy; ++y)
        for (int x = 0; x < png.width() && !navy; ++x) navy = png.pixel(x, y) == qRgb(0, 0, 128);
    EXPECT_TRUE(navy);

    const QString svg =
        QString::fromUtf8(graphImageBytes(m, QSize(500, 300), true, title, italian));
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>") + title.toHtmlEscaped()));
    EXPECT_TRUE(svg.contains(QStringLiteral("Qamm limitato (kPa)")));
    EXPECT_TRUE(svg.contains(QStringLiteral("D = m 1,5")));
}

}  // namespace
}  // namespace terval
