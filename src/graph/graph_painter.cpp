/*
 * Turns a graph model into draw calls on a GraphSurface, with a GraphLayout giving each part's
 * place in the target's coordinates and a GraphStyle choosing pens, colours, number pictures and
 * drawing order. paintGraph is the single entry: captions, the two axes, both sets of grid ticks,
 * each curve's runs and label, then the legend. The surface keeps the current pen and text kind as
 * state, so each group sets them before it draws. The label functions are public so that a layout
 * can measure exactly the text the painter will draw.
 */
#include "graph/graph_painter.h"

#include "common/number_text.h"

namespace terval {

// With shortestNumbers the width is given in its shortest single-precision form; otherwise the
// style's picture formats it ("0" unless the style says otherwise).
QString widthLabel(const WidthTick& tick, const GraphStyle& style, const QLocale& locale) {
    if (style.shortestNumbers) return generalSingle(tick.widthCm, locale);
    return formatPicture(tick.widthCm, style.widthPicture, locale);
}

// The same choice for the values, except that a null valuePicture falls back to printFormat, the
// report's form.
QString valueLabel(double q, const GraphStyle& style, const QLocale& locale) {
    if (style.shortestNumbers) return shortestDouble(q, locale);
    return style.valuePicture ? formatPicture(q, style.valuePicture, locale)
                              : printFormat(q, locale);
}

// Every style uses the fixed picture "0.0#" for the depth in m, after its own prefix, whatever its
// width and value pictures are.
QString depthLabel(const GraphCurve& curve, const GraphStyle& style, const QLocale& locale) {
    return style.depthPrefix + formatPicture(curve.depth, "0.0#", locale);
}

namespace {

// The colour is a palette index, clamped by paletteColour, so an index of -1 or above 15 draws
// black or white.
void drawLine(GraphSurface& surface, const GraphSegment& s, int colour) {
    surface.line(s.x1, s.y1, s.x2, s.y2, paletteColour(colour));
}

void drawText(GraphSurface& surface, QPointF at, const QString& text) {
    surface.text(at.x(), at.y(), text);
}

// Each label goes before or after its grid line as labelAfterLine says, which decides which of the
// two covers the other; a tick without gridLine gets its label only.
void drawWidthTicks(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                    const GraphStyle& style, const QLocale& locale) {
    for (const WidthTick& tick : model.widthTicks) {
        const QString label = widthLabel(tick, style, locale);
        if (!style.labelAfterLine) drawText(surface, layout.widthLabelAt(tick), label);
        if (tick.gridLine) drawLine(surface, layout.widthLine(tick), style.gridColour);
        if (style.labelAfterLine) drawText(surface, layout.widthLabelAt(tick), label);
    }
}

// Ticks are drawn in the model's order, so the report's bottom line, which the model pushes last,
// is drawn last.
void drawValueTicks(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                    const GraphStyle& style, const QLocale& locale) {
    for (const ValueTick& tick : model.valueTicks) {
        const QString label = valueLabel(tick.q, style, locale);
        if (!style.labelAfterLine) drawText(surface, layout.valueLabelAt(tick), label);
        if (tick.gridLine) drawLine(surface, layout.valueLine(tick), style.gridColour);
        if (style.labelAfterLine) drawText(surface, layout.valueLabelAt(tick), label);
    }
}

// The curve's lines, each in the curve pen, dashed where its point says so; the pen is set only
// where it changes.
void drawRuns(GraphSurface& surface, const GraphCurve& curve, const GraphLayout& layout,
              const GraphStyle& style) {
    const PaletteColour colour = paletteColour(curve.paletteIndex);
    // The local pen mirrors what the surface holds; it starts as curvePen because paintGraph sets
    // that pen just before the curves.
    GraphPen pen = style.curvePen;
    const auto penOf = [&](const GraphPoint& p) {
        // A point whose dash flag matches the current pen costs no setPen call.
        if (p.dashed == pen.dashed) return;
        pen.dashed = p.dashed;
        surface.setPen(pen);
    };
    for (const auto& run : curve.runs) {
        // A value alone between two gaps is a dot.
        if (run.size() == 1) {
            const QPointF p = layout.point(run.front());
            // A zero-length line marks the lone value, in whatever pen is current.
            surface.line(p.x(), p.y(), p.x(), p.y(), colour);
        }
        for (size_t k = 1; k < run.size(); ++k) {
            // The flag of the segment's end point decides its dash, so a run's first point's flag
            // is never read.
            penOf(run[k]);
            const QPointF a = layout.point(run[k - 1]);
            const QPointF b = layout.point(run[k]);
            surface.line(a.x(), a.y(), b.x(), b.y(), colour);
        }
    }
    // Restores curvePen so the next curve starts from the state its local copy assumes.
    if (pen.dashed != style.curvePen.dashed) surface.setPen(style.curvePen);
}

void drawCurve(GraphSurface& surface, size_t index, const GraphCurve& curve,
               const GraphLayout& layout, const GraphStyle& style, const QLocale& locale) {
    // A curve with no colour (index -1, such as a window depth past the 44th) draws no line but
    // still gets its label.
    if (curve.paletteIndex >= 0) drawRuns(surface, curve, layout, style);
    if (curve.labelAt) {
        // The text kind is set before each label and stays CurveLabel after it.
        surface.setText(GraphText::CurveLabel);
        drawText(surface, layout.curveLabelAt(index, *curve.labelAt),
                 depthLabel(curve, style, locale));
    }
}

void drawLegend(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                const GraphStyle& style) {
    surface.setText(GraphText::Caption);
    for (size_t i = 0; i < model.legend.size(); ++i) {
        // Each entry's sample line takes the curve pen's width and the entry's own dash flag, in
        // the axis colour.
        surface.setPen({style.curvePen.width, model.legend[i].dashed});
        drawLine(surface, layout.legendLine(i), style.axisColour);
        drawText(surface, layout.legendTextAt(i), QString::fromStdString(model.legend[i].text));
    }
}

}  // namespace

void paintGraph(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                const GraphStyle& style, const QLocale& locale) {
    // An undrawable model paints nothing at all, not even its captions.
    if (!model.drawable) return;
    surface.setText(GraphText::Caption);
    const struct {
        GraphCaption place;
        const std::string& text;
    } captions[] = {{GraphCaption::AxisTitle, model.captions.widthAxis},
                    {GraphCaption::Qamm, model.captions.value},
                    {GraphCaption::Unit, model.captions.unit}};
    // The captions keep a fixed order; an empty text is skipped, so a model can drop any title by
    // clearing it.
    for (const auto& caption : captions) {
        if (caption.text.empty()) continue;
        const QString text = QString::fromStdString(caption.text);
        drawText(surface, layout.captionAt(caption.place, text), text);
    }

    surface.setPen(style.axisPen);
    drawLine(surface, layout.horizontalAxis(), style.axisColour);
    drawLine(surface, layout.verticalAxis(), style.axisColour);

    // The grid pen and tick-label font are set once for both grids; labels and lines of ticks
    // share them.
    surface.setPen(style.gridPen);
    surface.setText(GraphText::TickLabel);
    // valueTicksFirst puts the horizontal grid under the vertical one, since what is drawn later
    // lies on top.
    if (style.valueTicksFirst) drawValueTicks(surface, model, layout, style, locale);
    drawWidthTicks(surface, model, layout, style, locale);
    if (!style.valueTicksFirst) drawValueTicks(surface, model, layout, style, locale);

    surface.setPen(style.curvePen);
    for (size_t i = 0; i < model.curves.size(); ++i)
        drawCurve(surface, i, model.curves[i], layout, style, locale);
    // Only a model with a legend calls legendLine and legendTextAt, so a layout may keep their
    // empty defaults.
    if (!model.legend.empty()) drawLegend(surface, model, layout, style);
}

}  // namespace terval
