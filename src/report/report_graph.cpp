// The graph of Qamm against B, one curve per depth, and the footer box.
#include "report/report_graph.h"

#include <algorithm>
#include <cmath>

#include "graph/graph_painter.h"
#include "graph/settlement_layout.h"
#include "report/report_geometry.h"
#include "report/report_page.h"

namespace terval {

namespace {

// The plot is 8500 by 6000 twips; kAxisY + kPlotHeight = 8300 + 6000 = 14300 = kBottomY, so the
// value grid's Q0 line and the bottom of the vertical axis coincide.
constexpr double kPlotWidth = 8500;
constexpr double kPlotHeight = 6000;
constexpr double kAxisY = 8300;
constexpr double kBottomY = 14300;

// The page as the graph's surface: pens and texts in the report's own fonts, in twips.
class CanvasGraphSurface final : public GraphSurface {
  public:
    // Holds only a reference, so the surface must not outlive the canvas it draws on.
    explicit CanvasGraphSurface(PageCanvas& canvas) : c_(canvas) {}
    void setPen(const GraphPen& pen) override {
        c_.setLineWidth(pen.width);
        c_.setLineStyle(pen.dashed ? LineStyle::Dashed : LineStyle::Solid);
    }
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override {
        c_.lineTo(x1, y1, x2, y2, Rgb{colour.red, colour.green, colour.blue});
    }
    // Curve labels get 8 pt italic and black text; every other text kind gets 9 pt plain and keeps
    // whatever text colour is set.
    void setText(GraphText kind) override {
        if (kind == GraphText::CurveLabel) {
            c_.setFont(8, false, true);
            c_.setTextColor(kBlack);
        } else {
            c_.setFont(9, false, false);
        }
    }
    void text(double x, double y, const QString& t) override { c_.text(x, y, t); }
    double textWidth(const QString& t) override { return c_.textWidth(t); }
    double lineHeight() override { return c_.lineHeight(); }

  private:
    PageCanvas& c_;
};

// The plot on the page: Bmin at x = m, a width index i at m + i dx, Qmax at y = 8300 and Q0 at
// y = 14300; the measures are those of the 9 pt font.
class ReportGraphLayout final : public GraphLayout {
  public:
    // Every measure is taken once, here, through the surface, so the font set on the canvas at
    // construction decides them; drawGraph sets 9 pt before building the layout. m_, the width of
    // "Qamm 00000", is the plot's left margin.
    ReportGraphLayout(const GraphModel& model, GraphSurface& measure) : model_(model) {
        m_ = measure.textWidth(QStringLiteral("Qamm 00000"));
        labelX_ = measure.textWidth(QStringLiteral("Qamm 000"));
        valueX_ = measure.textWidth(QStringLiteral(" 00000"));
        h_ = measure.lineHeight();
        axisTitleWidth_ = measure.textWidth(QString::fromStdString(model.captions.widthAxis));
        const double nB = model.xLast;
        // A single width has no width scale: its points stand at the axis start.
        dx_ = (nB > 0 && std::isfinite(nB)) ? kPlotWidth / nB : 0;
        ky_ = kPlotHeight / model.scale.range();
    }

    QPointF point(const GraphPoint& p) const override {
        // y grows downward: q = scale.top lands on 8300. For example, with top 20, range 10 and ky
        // 600, q = 15 lands at 8300 + 5 × 600 = 11300.
        return {m_ + p.x * dx_, kAxisY + (model_.scale.top - p.q) * ky_};
    }
    QPointF captionAt(GraphCaption caption, const QString&) const override {
        switch (caption) {
            case GraphCaption::AxisTitle:
                // Centred over the plot at 7800, between the graph box's top (7700) and the axis
                // (8300).
                return {m_ + kPlotWidth / 2 - axisTitleWidth_ / 2, 7800};
            case GraphCaption::Qamm:
                return {10, 11200};
            case GraphCaption::Unit:
                break;
        }
        // The Unit caption falls through to here, 200 twips below the Qamm caption.
        return {10, 11400};
    }
    GraphSegment horizontalAxis() const override {
        return {m_, kAxisY, m_ + kPlotWidth, kAxisY + 0};
    }
    GraphSegment verticalAxis() const override {
        return {m_, kAxisY, m_ + 0, kAxisY + kPlotHeight};
    }
    GraphSegment widthLine(const WidthTick& tick) const override {
        const double x = m_ + tick.x * dx_;
        return {x, kAxisY, x + 0, kAxisY + kPlotHeight};
    }
    QPointF widthLabelAt(const WidthTick& tick) const override {
        // labelX_ is shorter than m_ by the measured difference of "Qamm 00000" and "Qamm 000".
        // Each width label therefore starts that far left of its grid line.
        return {labelX_ + tick.x * dx_, 8000};
    }
    GraphSegment valueLine(const ValueTick& tick) const override {
        const double y = valueY(tick);
        return {m_, y, m_ + kPlotWidth, y + 0};
    }
    QPointF valueLabelAt(const ValueTick& tick) const override {
        // Raised by half a line so the label's middle sits on its grid line.
        return {valueX_, valueY(tick) - h_ / 2};
    }
    // Where the curve's last line ends.
    QPointF curveLabelAt(size_t, const GraphPoint& labelled) const override {
        return point(labelled);
    }

  private:
    // The j-th grid line from Q0 lies j R/s parts of the plot's height above it.
    double valueY(const ValueTick& tick) const {
        // Index 0 is pinned to the bottom line without dividing. With valueSteps 5, index 2 lies
        // at 14300 − 2 × 6000 / 5 = 11900.
        if (tick.index == 0) return kBottomY;
        return kBottomY - static_cast<double>(tick.index) * kPlotHeight / model_.valueSteps;
    }

    const GraphModel& model_;
    double m_ = 0, labelX_ = 0, valueX_ = 0, h_ = 0, axisTitleWidth_ = 0;
    double dx_ = 0, ky_ = 0;
};

// Axes and curves are drawn 6 wide and solid, the grid 1 wide and dashed, all with colour 0. Width
// labels use the picture "00" and value labels have none.
GraphStyle reportGraphStyle() {
    GraphStyle style;
    style.axisPen = {6, false};
    style.gridPen = {1, true};
    style.curvePen = {6, false};
    style.axisColour = 0;
    style.gridColour = 0;
    style.widthPicture = "00";
    style.valuePicture = nullptr;
    style.depthPrefix = QStringLiteral(" D = m ");
    return style;
}

// The settlements' figure: the Qamm graph's pens.
GraphStyle settlementFigureStyle() { return settlementGraphStyle(6); }

}  // namespace

// Paints only when the settlement layout is valid. Either way it restores line width 1 and a solid
// style, and returns top + height.
double drawSettlementFigure(PageCanvas& c, const GraphModel& model, double top, double height,
                            const QLocale& locale) {
    c.setTextColor(kBlack);
    CanvasGraphSurface surface(c);
    const GraphStyle style = settlementFigureStyle();
    const SettlementGraphLayout layout(model, QRectF(0, top, kContentWidth, height), surface, style,
                                       locale);
    if (layout.valid()) paintGraph(surface, model, layout, style, locale);
    c.setLineWidth(1);
    c.setLineStyle(LineStyle::Solid);
    return top + height;
}

VerticalScale reportScaleOf(const ProjectState& state) {
    return printedScaleOf(state.Result.QammMin, state.Result.QammMax);
}

double printedAxisStep(const ProjectState& state, std::optional<double> typed) {
    const double range = reportScaleOf(state).range();
    // readable is the least step whose labels stand kMinValueLabelSpacing apart: range × 300 /
    // 6000 = range / 20, so a range of 100 needs a step of 5.
    const double readable = range * kMinValueLabelSpacing / kPlotHeight;
    if (typed && *typed >= readable) return *typed;
    // In this branch, typed is either absent or below readable, so least comes to readable. The
    // loop tries 1, 2 and 5 times rising powers of ten: least 3.7 gives 5, and least 7 gives 10.
    const double least = std::max(readable, typed.value_or(0.0));
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;; decade *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            if (step >= least) return step;
        }
    }
}

bool stepAllowed(const ProjectState& state, double step) {
    return stepAllowed(reportScaleOf(state), step, GridStepping::Multiples);
}

// Order matters: the title comes first, then the frame box from 7700 to 14700 in 9 pt. The 9 pt
// font must be set before the layout measures its texts.
void drawGraph(PageCanvas& c, const ProjectState& st, const ReportInputs& in, double s) {
    c.setFont(11, true, true);
    const QString title = QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE Qamm (t/mq)");
    // Centred across the content width.
    c.text((kContentWidth - c.textWidth(title)) / 2, 7450, title);

    c.setFont(9, false, false);
    c.setLineWidth(1);
    c.setLineStyle(LineStyle::Solid);
    c.box(0, 7700, kContentWidth, 7000);

    // A typed step that would crowd the value labels gives way to a readable one.
    const GraphModel model =
        buildGraphModel(graphSweepOf(st), GraphKind::Report, printedAxisStep(st, s));
    CanvasGraphSurface surface(c);
    const ReportGraphLayout layout(model, surface);
    paintGraph(surface, model, layout, reportGraphStyle(), in.locale);
    c.setLineWidth(1);
}

}  // namespace terval
