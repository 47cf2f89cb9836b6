/*
 * Draws a settlement graph model on a GraphSurface inside `area`. It measures the tick labels
 * first to reserve the margins, then maps widths and pressures linearly onto the plot rectangle.
 * It draws the grid with its numbers, the axes and captions, each curve segment by segment, the
 * depth labels and a one-row legend under the axes. Each setText call comes before the textWidth
 * calls that depend on it, so every text is measured in the font it is drawn in.
 */
#include "graph/settlement_graph_painter.h"

#include <algorithm>
#include <cmath>

#include "graph/palette.h"

namespace terval {

namespace {

// Palette indices of the grid lines and of the axes and legend samples.
constexpr int kGrey = 7, kBlack = 0;

// For example, 40.0000000001 prints as "40" and 2.5 prints as "2.50", with the locale's decimal
// separator.
QString number(double v, const QLocale& locale) {
    // The steps are round: at most two decimals show them.
    return locale.toString(v, 'f', std::fabs(v - std::round(v)) < 1e-9 ? 0 : 2);
}

// The width axis' step: about eight marks over the range.
double widthStep(const SettlementGraphModel& m) {
    // A range of zero gives a step of 1, matching the one-unit span that x1 takes below.
    return m.xLast > m.xFirst ? roundGraphStep(m.xLast - m.xFirst, 8) : 1;
}

}  // namespace

void paintSettlementGraph(GraphSurface& s, const SettlementGraphModel& m, const QRectF& area,
                          const QLocale& locale) {
    if (!m.drawable) return;
    const double line = s.lineHeight();
    s.setText(GraphText::TickLabel);
    // The top value's label plus two digits' width, so the widest value label and its gap fit at
    // the left.
    const double labelWidth = s.textWidth(number(m.qTop, locale) + QStringLiteral("00"));
    const double depthLabel = s.textWidth(QStringLiteral("D = 00,00 m"));
    const double left = area.left() + labelWidth;
    const double top = area.top() + 1.5 * line;
    const double right = area.right() - depthLabel;
    // Four lines are kept below the plot: the width labels, the axis caption at 1.25 lines and the
    // legend at 2.75 lines.
    const double bottom = area.bottom() - 4 * line;
    // Nothing is drawn unless the plot is more than 10 units wide and high.
    if (!(right > left + 10 && bottom > top + 10)) return;
    const double x0 = m.xFirst, x1 = m.xLast > m.xFirst ? m.xLast : m.xFirst + 1;
    const auto px = [&](double x) { return left + (x - x0) / (x1 - x0) * (right - left); };
    // 0 maps to the bottom and qTop to the top; with qTop 200, q = 50 sits a quarter of the way
    // up.
    const auto py = [&](double q) { return bottom - q / m.qTop * (bottom - top); };

    // The grid and its numbers.
    s.setPen({1, false});
    // The relative tolerance keeps the line at qTop; with qTop 0.3 and qStep 0.1, 3 × 0.1 gives
    // 0.30000000000000004, which still passes.
    for (int j = 0; j * m.qStep <= m.qTop * (1 + 1e-9); ++j) {
        const double q = j * m.qStep;
        s.line(left, py(q), right, py(q), paletteColour(kGrey));
        const QString t = number(q, locale);
        s.text(left - s.textWidth(t) - line / 2, py(q) - line / 2, t);
    }
    const double step = widthStep(m);
    // Counted in whole steps: a sum of steps would drift from the numbers it prints.
    for (int i = static_cast<int>(std::ceil(x0 / step - 1e-9)); i * step <= x1 + 1e-9; ++i) {
        const double x = i * step;
        s.line(px(x), top, px(x), bottom, paletteColour(kGrey));
        const QString t = number(x, locale);
        // Each width label is centred under its line, a quarter line below the axis.
        s.text(px(x) - s.textWidth(t) / 2, bottom + line / 4, t);
    }
    s.setPen({2, false});
    // The axes are drawn after the grid, so they lie on top of it.
    s.line(left, bottom, right, bottom, paletteColour(kBlack));
    s.line(left, top, left, bottom, paletteColour(kBlack));
    s.setText(GraphText::Caption);
    s.text(area.left(), area.top(), QStringLiteral("Qamm limitato (kPa)"));
    const QString across = QStringLiteral("B (m)");
    s.text(right - s.textWidth(across), bottom + 1.25 * line, across);

    // The curves, then their labels.
    for (const SettlementGraphCurve& c : m.curves) {
        const PaletteColour colour = paletteColour(c.paletteIndex);
        // The pen is set per segment because one curve can switch between solid and dashed.
        for (const SettlementGraphSegment& g : c.segments) {
            s.setPen({2, g.dashed});
            s.line(px(g.x1), py(g.q1), px(g.x2), py(g.q2), colour);
        }
    }
    s.setText(GraphText::CurveLabel);
    // The labels come after every curve, so no curve line crosses them.
    for (const SettlementGraphCurve& c : m.curves) {
        s.text(px(c.labelX) + line / 4, py(c.labelQ) - line / 2,
               QStringLiteral("D = ") + locale.toString(c.depthM, 'f', 2) + QStringLiteral(" m"));
    }

    // The legend of the two lines.
    s.setText(GraphText::Caption);
    const double legendY = bottom + 2.75 * line;
    const double sample = 3 * line;
    double x = left;
    const struct {
        bool dashed;
        const char* text;
    } entries[] = {{false, "limitato dalla portanza (Qamm)"},
                   {true, "limitato dal cedimento (q_s)"}};
    for (const auto& e : entries) {
        s.setPen({2, e.dashed});
        s.line(x, legendY + line / 2, x + sample, legendY + line / 2, paletteColour(kBlack));
        x += sample + line / 2;
        const QString t = QString::fromUtf8(e.text);
        s.text(x, legendY, t);
        x += s.textWidth(t) + 2 * line;
    }
    // The surface is left with the thin solid pen.
    s.setPen({1, false});
}

}  // namespace terval
