#include "graph/graph_painter.h"

#include "common/number_text.h"

namespace terval {

namespace {

void drawLine(GraphSurface& surface, const GraphSegment& s, int colour) {
    surface.line(s.x1, s.y1, s.x2, s.y2, paletteColour(colour));
}

void drawText(GraphSurface& surface, QPointF at, const QString& text) {
    surface.text(at.x(), at.y(), text);
}

void drawWidthTicks(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                    const GraphStyle& style, const QLocale& locale) {
    for (const WidthTick& tick : model.widthTicks) {
        const QString label = formatPicture(tick.widthCm, style.widthPicture, locale);
        if (!style.labelAfterLine) drawText(surface, layout.widthLabelAt(tick), label);
        if (tick.gridLine) drawLine(surface, layout.widthLine(tick), style.gridColour);
        if (style.labelAfterLine) drawText(surface, layout.widthLabelAt(tick), label);
    }
}

void drawValueTicks(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                    const GraphStyle& style, const QLocale& locale) {
    for (const ValueTick& tick : model.valueTicks) {
        const QString label = style.valuePicture ? formatPicture(tick.q, style.valuePicture, locale)
                                                 : printFormat(tick.q, locale);
        if (!style.labelAfterLine) drawText(surface, layout.valueLabelAt(tick), label);
        drawLine(surface, layout.valueLine(tick), style.gridColour);
        if (style.labelAfterLine) drawText(surface, layout.valueLabelAt(tick), label);
    }
}

void drawCurve(GraphSurface& surface, const GraphCurve& curve, const GraphLayout& layout,
               const GraphStyle& style, const QLocale& locale) {
    if (curve.paletteIndex >= 0) {
        const PaletteColour colour = paletteColour(curve.paletteIndex);
        for (const auto& run : curve.runs) {
            // A value alone between two gaps is a dot.
            if (run.size() == 1) {
                const QPointF p = layout.point(run.front());
                surface.line(p.x(), p.y(), p.x(), p.y(), colour);
            }
            for (size_t k = 1; k < run.size(); ++k) {
                const QPointF a = layout.point(run[k - 1]);
                const QPointF b = layout.point(run[k]);
                surface.line(a.x(), a.y(), b.x(), b.y(), colour);
            }
        }
    }
    if (curve.labelAt) {
        surface.setText(GraphText::CurveLabel);
        drawText(surface, layout.curveLabelAt(*curve.labelAt),
                 style.depthPrefix + formatPicture(curve.depth, "0.0#", locale));
    }
}

}  // namespace

void paintGraph(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                const GraphStyle& style, const QLocale& locale) {
    if (!model.drawable) return;
    surface.setText(GraphText::Caption);
    const QString qamm = QStringLiteral("Qamm");
    const QString unit = QStringLiteral("(t/mq)");
    drawText(surface, layout.captionAt(GraphCaption::AxisTitle, kGraphAxisTitle), kGraphAxisTitle);
    drawText(surface, layout.captionAt(GraphCaption::Qamm, qamm), qamm);
    drawText(surface, layout.captionAt(GraphCaption::Unit, unit), unit);

    surface.setPen(style.axisPen);
    drawLine(surface, layout.horizontalAxis(), style.axisColour);
    drawLine(surface, layout.verticalAxis(), style.axisColour);

    surface.setPen(style.gridPen);
    surface.setText(GraphText::TickLabel);
    if (style.valueTicksFirst) drawValueTicks(surface, model, layout, style, locale);
    drawWidthTicks(surface, model, layout, style, locale);
    if (!style.valueTicksFirst) drawValueTicks(surface, model, layout, style, locale);

    surface.setPen(style.curvePen);
    for (const GraphCurve& curve : model.curves) drawCurve(surface, curve, layout, style, locale);
}

}  // namespace terval
