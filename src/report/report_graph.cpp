// The graph of Qamm against B, one curve per depth, and the footer box.
#include "report/report_graph.h"

#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"
#include "graph/palette.h"
#include "report/report_geometry.h"
#include "report/report_page.h"
#include "report/sweep_extent.h"

namespace terval {

namespace {

constexpr double W = kContentWidth;
constexpr double kPlotWidth = 8500;
constexpr double kPlotHeight = 6000;
constexpr double kAxisY = 8300;
constexpr double kBottomY = 14300;

}  // namespace

VerticalScale reportScaleOf(const ProjectState& state) {
    VerticalScale scale = verticalScaleOf(state.Result.QammMin, state.Result.QammMax);
    if (scale.flat()) scale.top = scale.bottom + 1;
    return scale;
}

bool stepAllowed(const ProjectState& state, double step) {
    return stepAllowed(reportScaleOf(state), step, GridStepping::Multiples);
}

void drawGraph(PageCanvas& c, const ProjectState& st, const ReportInputs& in, double s) {
    const QLocale& loc = in.locale;

    c.setFont(11, true, true);
    const QString title = QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE Qamm (t/mq)");
    c.text((W - c.textWidth(title)) / 2, 7450, title);

    c.setFont(9, false, false);
    c.setLineWidth(1);
    c.setLineStyle(LineStyle::Solid);
    c.box(0, 7700, W, 7000);
    const double m = c.textWidth(QStringLiteral("Qamm 00000"));

    const QString axisTitle = QStringLiteral("DIMENSIONE B DELLA FONDAZIONE (cm)");
    c.text(m + kPlotWidth / 2 - c.textWidth(axisTitle) / 2, 7800, axisTitle);
    c.text(10, 11200, QStringLiteral("Qamm"));
    c.text(10, 11400, QStringLiteral("(t/mq)"));

    c.setLineWidth(6);
    c.setLineStyle(LineStyle::Solid);
    c.lineBy(m, kAxisY, kPlotWidth, 0);
    c.lineBy(m, kAxisY, 0, kPlotHeight);

    c.setLineWidth(1);
    c.setLineStyle(LineStyle::Dashed);

    // Widths
    const float b0 = st.WidthB;
    const float bs = st.WidthStep;
    const double nB = (static_cast<double>(st.WidthMax) - b0) / bs;
    // A single width has no width scale: its points stand at the axis start.
    const double dx = (nB > 0 && std::isfinite(nB)) ? kPlotWidth / nB : 0;
    const SweepExtent extent = sweepExtentOf(st);
    const int K = std::max(0, extent.lastWidth);
    const double labelX = c.textWidth(QStringLiteral("Qamm 000"));
    c.text(labelX, 8000, formatPicture(single(100.0f * b0), "00", loc));
    for (int i = 1; i <= K; ++i) {
        const float width = single(b0 + single(static_cast<float>(i) * bs));
        c.text(labelX + i * dx, 8000, formatPicture(single(100.0f * width), "00", loc));
        c.lineBy(m + i * dx, kAxisY, 0, kPlotHeight);
    }

    // Values
    const VerticalScale scale = reportScaleOf(st);
    const double range = scale.range();
    // The caller has accepted the step; a refused one draws only the bottom line.
    const bool allowed = stepAllowed(scale, s, GridStepping::Multiples);
    const double steps = allowed ? range / s : 0;
    const std::vector<double> values =
        allowed ? gridValues(scale, s, GridStepping::Multiples) : std::vector<double>{};
    const double valueX = c.textWidth(QStringLiteral(" 00000"));
    const double h = c.lineHeight();
    for (size_t j = 1; j < values.size(); ++j) {
        const double y = kBottomY - static_cast<double>(j) * kPlotHeight / steps;
        c.text(valueX, y - h / 2, printFormat(values[j], loc));
        c.lineBy(m, y, kPlotWidth, 0);
    }
    c.text(valueX, kBottomY - h / 2, printFormat(scale.bottom, loc));
    c.lineBy(m, kBottomY, kPlotWidth, 0);

    // Curves
    c.setLineWidth(6);
    c.setLineStyle(LineStyle::Solid);
    const double ky = kPlotHeight / range;
    auto yOf = [&](float q) { return kAxisY + (scale.top - q) * ky; };
    auto label = [&](int n) {
        c.setFont(8, false, true);
        c.setTextColor(kBlack);
        const float depth = single(st.DepthD + single(static_cast<float>(n) * st.DepthStep));
        const QPointF at = c.currentPoint();
        c.text(at.x(), at.y(), QStringLiteral(" D = m ") + formatPicture(depth, "0.0#", loc));
    };
    const int lastCurve = extent.lastWidth < 0 ? -1 : extent.lastDepth;
    for (int n = 0; n <= lastCurve; ++n) {
        const PaletteColour p = paletteColour(curvePaletteIndex(CurveColours::Report, n));
        const Rgb colour{p.red, p.green, p.blue};
        if (K == 0) {
            // One width: the curve is a single point, marked and labelled.
            const float q = st.Result.Grids.QammGrid.at(0, n);
            if (q == 0.0f) continue;
            c.lineTo(m, yOf(q), m, yOf(q), colour);
            label(n);
            continue;
        }
        for (int k = 1; k <= K; ++k) {
            const float q = st.Result.Grids.QammGrid.at(k, n);
            if (q == 0.0f) break;  // the curve ends at an empty cell
            c.lineTo(m + (k - 1) * dx, yOf(st.Result.Grids.QammGrid.at(k - 1, n)), m + k * dx,
                     yOf(q), colour);
            if (k == K) label(n);
        }
    }
    c.setLineWidth(1);
}

void drawFooter(PageCanvas& c) {
    const QString text = QStringLiteral("SPAZIO RISERVATO DATI PERSONALI");
    c.setFont(11, true, true);
    c.box(0, 14800, W, 550);
    c.text((W - c.textWidth(text)) / 2, 14815, text);
    c.setFont(9, true, true);
    c.text((W - c.textWidth(text)) / 2, 15100, text);
}

}  // namespace terval
