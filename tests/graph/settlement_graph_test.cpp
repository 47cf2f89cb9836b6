#include "graph/settlement_graph.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "graph/settlement_graph_painter.h"
#include "recording_surface.h"

namespace terval {
namespace {

constexpr double kKpa = 9.80665;

// One depth (1 m), widths 1, 2, 3 and 4 m, Qamm 10 t/m2 everywhere (98.0665 kPa); q_s given per
// width (none: no settlement).
struct Table {
    SweepResult sweep;
    SettlementResult settlements;
};

Table oneDepth(std::vector<std::optional<double>> qs) {
    Table t;
    const int widths = static_cast<int>(qs.size());
    t.sweep.Widths = widths;
    t.sweep.Depths = 1;
    t.sweep.DepthsD[0] = 1;
    t.sweep.Grids.resetQamm(widths, 1);
    t.settlements.widths = widths;
    t.settlements.depths = 1;
    for (int k = 0; k < widths; ++k) {
        t.sweep.WidthsB[k] = static_cast<float>(k + 1);
        t.sweep.Grids.setQamm(k, 0, 10.0f);
        SettlementCell c;
        c.hasValue = true;
        c.qSettlementKpa = qs[k];
        const bool settles = qs[k] && *qs[k] < 10 * kKpa;
        c.qAllowableKpa = settles ? *qs[k] : 10 * kKpa;
        c.governs = settles ? SettlementGoverns::Settlement : SettlementGoverns::Bearing;
        t.settlements.cells.push_back(c);
    }
    return t;
}

TEST(SettlementGraph, TheSettlementGovernedPartIsDashedAndCutWhereTheLinesCross) {
    // q_s falls from 200 to 50 kPa: it crosses Qamm (98.0665) between 2 m (q_s 120) and 3 m
    // (q_s 80), at t = (120 − 98.0665) / (120 − 80) = 0.5483375.
    const Table t = oneDepth({200.0, 120.0, 80.0, 50.0});
    const SettlementGraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    ASSERT_TRUE(m.drawable);
    ASSERT_EQ(m.curves.size(), 1u);
    const std::vector<SettlementGraphSegment>& s = m.curves[0].segments;
    ASSERT_EQ(s.size(), 4u);
    const double q = 10 * kKpa, x = 2 + (120 - q) / 40;
    EXPECT_EQ(s[0], (SettlementGraphSegment{1, q, 2, q, false}));
    EXPECT_FALSE(s[1].dashed);
    EXPECT_DOUBLE_EQ(s[1].x2, x);
    EXPECT_DOUBLE_EQ(s[1].q2, q);
    EXPECT_TRUE(s[2].dashed);
    EXPECT_DOUBLE_EQ(s[2].x1, x);
    EXPECT_DOUBLE_EQ(s[2].q2, 80);
    EXPECT_EQ(s[3], (SettlementGraphSegment{3, 80, 4, 50, true}));
    EXPECT_EQ(m.qStep, 20);
    EXPECT_EQ(m.qTop, 100);
}

TEST(SettlementGraph, ACellWithoutAValueBreaksTheCurve) {
    Table t = oneDepth({std::nullopt, std::nullopt, 50.0, 40.0});
    t.settlements.cells[1].hasValue = false;
    const SettlementGraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    ASSERT_EQ(m.curves.size(), 1u);
    // 1 m has no settlement (bearing, solid) and no neighbour with a value: no segment.
    ASSERT_EQ(m.curves[0].segments.size(), 1u);
    EXPECT_EQ(m.curves[0].segments[0], (SettlementGraphSegment{3, 50, 4, 40, true}));
    EXPECT_EQ(m.curves[0].labelX, 4);

    EXPECT_FALSE(buildSettlementGraph(SettlementResult{}, t.sweep).drawable);
}

TEST(SettlementGraph, ThePainterDrawsTheDashedPiecesDashed) {
    const Table t = oneDepth({200.0, 120.0, 80.0, 50.0});
    const SettlementGraphModel m = buildSettlementGraph(t.settlements, t.sweep);
    test::RecordingSurface surface;
    paintSettlementGraph(surface, m, QRectF(0, 0, 600, 400), QLocale::c());
    // The curve's colour: the first depth's of the report's palette (navy).
    const PaletteColour curve = paletteColour(1);
    int solid = 0, dashed = 0;
    bool legendDashed = false;
    for (const test::RecordingSurface::Op& op : surface.ops) {
        if (!op.isText && op.colour == curve) (op.pen.dashed ? dashed : solid) += 1;
        if (!op.isText && op.pen.dashed && op.colour == paletteColour(0)) legendDashed = true;
        if (op.isText) {
            EXPECT_GE(op.x1, 0) << op.text.toStdString();
            EXPECT_LE(op.x1 + 6.0 * op.text.size(), 600) << op.text.toStdString();
        }
    }
    EXPECT_EQ(solid, 2);
    EXPECT_EQ(dashed, 2);
    EXPECT_TRUE(legendDashed);
}

}  // namespace
}  // namespace terval
