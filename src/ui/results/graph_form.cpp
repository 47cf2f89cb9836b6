#include "ui/results/graph_form.h"

#include <algorithm>
#include <cmath>

#include "common/number_math.h"
#include "common/number_text.h"
#include "engine/sweep.h"
#include "graph/palette.h"

namespace terval {

namespace {

constexpr int kAxisPen = 3;
constexpr int kGridPen = 1;
constexpr int kCurvePen = 3;
constexpr int kAxisColour = 0;
constexpr int kGridColour = 8;
// Only against a hang on a width step that does not shrink x; a sweep draws at most 202.
constexpr int kMaxVerticalLines = 10000;

bool finite(const GraphOp& op) {
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
           std::isfinite(op.y2);
}

}  // namespace

GraphOp GraphOp::line(double x1, double y1, double x2, double y2, int pen, bool dotted,
                      int colour) {
    GraphOp op;
    op.kind = Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.penWidth = pen;
    op.dotted = dotted;
    op.paletteIndex = colour;
    return op;
}

GraphOp GraphOp::textAt(double x, double y, QString t) {
    GraphOp op;
    op.kind = Text;
    op.x1 = x;
    op.y1 = y;
    op.text = std::move(t);
    return op;
}

QString graphCaption(MethodCode method) {
    switch (method) {
        case MethodCode::Meyerhof:
            return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI MEYERHOF (1951)");
        case MethodCode::BrinchHansen:
            return QStringLiteral(
                "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI BRINCH HANSEN (1970)");
        case MethodCode::Vesic:
            return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI VESIC (1974)");
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            break;
    }
    return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)");
}

GraphData GraphData::capture(const ProjectState& state) {
    GraphData d;
    d.bMinCm = single(static_cast<double>(state.WidthB) * 100.0);
    d.bMaxCm = single(static_cast<double>(state.WidthMax) * 100.0);
    d.bStepCm = single(static_cast<double>(state.WidthStep) * 100.0);
    d.depthMin = state.DepthD;
    d.depthStep = state.DepthStep;
    d.scale = verticalScaleOf(state.Result.QammMin, state.Result.QammMax);
    const TableSize size = computeTableSize(state);
    d.widths = std::clamp(size.widths, 0, kMaxWidths);
    d.depths = std::clamp(size.depths, 0, kMaxDepths);
    d.cells.resize(static_cast<size_t>(d.widths) * d.depths);
    for (int n = 0; n < d.depths; ++n) {
        for (int k = 0; k < d.widths; ++k) {
            const float v = state.Result.Grids.QammGrid.at(k, n);
            d.cells[static_cast<size_t>(n) * d.widths + k] = std::isfinite(v) ? v : 0.0f;
        }
    }
    return d;
}

GraphPicture buildGraph(const GraphData& data, double step, QSizeF clientPx,
                        const GraphTextMeasure& measure, const QLocale& locale) {
    GraphPicture pic;
    pic.clientPx = clientPx;
    const double bMin = data.bMinCm;
    const double bMax = data.bMaxCm;
    const double bStep = data.bStepCm;
    const double qMax = data.scale.top;
    const double q0 = data.scale.bottom;
    if (!(clientPx.width() > 0) || !(clientPx.height() > 0) || !(bMax > 0) ||
        !std::isfinite(bMax) || !(step > 0)) {
        return pic;
    }

    // A range of 0 (every Qamm the same whole number) cannot set a scale; one unit stands for it.
    const double range = data.scale.flat() ? 1.0 : data.scale.range();

    // The client area is Bmax wide and 1.1 R high, y upwards; the text measures follow the scale.
    pic.width = bMax;
    pic.height = 1.1 * range;
    const double xPerPx = pic.width / clientPx.width();
    const double yPerPx = pic.height / clientPx.height();
    const double L = measure.heightPx() * yPerPx;
    const auto W = [&](const char* t) { return measure.widthPx(QString::fromLatin1(t)) * xPerPx; };
    pic.top = qMax + 2 * L;
    pic.left = bMin - W("00000Qamm");

    auto& ops = pic.ops;
    ops.push_back(
        GraphOp::textAt(bMin, qMax + 2 * L, QStringLiteral("DIMENSIONE B DELLA FONDAZIONE (cm)")));
    ops.push_back(GraphOp::textAt(pic.left, qMax, QStringLiteral("Qamm")));
    ops.push_back(GraphOp::textAt(pic.left, qMax - L, QStringLiteral("(t/mq)")));

    ops.push_back(GraphOp::line(bMin, qMax, bMax, qMax, kAxisPen, false, kAxisColour));
    ops.push_back(GraphOp::line(bMin, q0, bMin, qMax, kAxisPen, false, kAxisColour));

    for (const double y : gridValues(data.scale, step, GridStepping::RepeatedAddition)) {
        ops.push_back(GraphOp::line(bMin, y, bMax, y, kGridPen, true, kGridColour));
        ops.push_back(
            GraphOp::textAt(bMin - W("00000"), y + L / 2, formatPicture(y, "0.0", locale)));
    }

    // x steps down from Bmax in single precision, as the widths of the sweep are singles.
    float x = data.bMaxCm;
    for (int i = 0; x >= data.bMinCm && i < kMaxVerticalLines; ++i) {
        ops.push_back(GraphOp::line(x, q0, x, qMax, kGridPen, true, kGridColour));
        ops.push_back(GraphOp::textAt(x - W("000"), qMax + L, formatPicture(x, "0", locale)));
        const float next = single(static_cast<double>(x) - bStep);
        if (!(next < x)) break;
        x = next;
    }

    float depth = data.depthMin;
    for (int n = 0; n < data.depths; ++n) {
        const int colour = curvePaletteIndex(CurveColours::Window, n);
        // A curve without a line keeps its label at its first point.
        double xe = bMin;
        double ye = data.widths > 0 ? data.q(0, n) : 0.0;
        for (int k = 1; k < data.widths; ++k) {
            const double qk = data.q(k, n);
            if (!isQammValue(static_cast<float>(qk))) continue;
            const double xs = bMin + (k - 1) * bStep;
            xe = bMin + k * bStep;
            ye = qk;
            // The curves past the palette have no colour: their lines are lost, their labels not.
            if (colour >= 0)
                ops.push_back(
                    GraphOp::line(xs, data.q(k - 1, n), xe, ye, kCurvePen, false, colour));
        }
        ops.push_back(
            GraphOp::textAt(xe - W("D = m 0,0"), ye - L / 2,
                            QStringLiteral("D = m ") + formatPicture(depth, "0.0#", locale)));
        depth = single(static_cast<double>(depth) + data.depthStep);
    }

    // Nothing that is not a finite number reaches the window.
    std::erase_if(ops, [](const GraphOp& op) { return !finite(op); });
    return pic;
}

}  // namespace terval
