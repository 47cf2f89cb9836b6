/*
 * Draws a graph model into a window or image through QPainter. ScreenGraphLayout maps the Qamm
 * graph's units (cm, t/m2) onto client pixels, measuring texts in the painter's font to leave room
 * for labels; PainterGraphSurface turns surface calls into QPainter pens and drawing.
 * drawScreenGraph takes the settlement layout and style for the settlements' kind and the screen
 * layout otherwise, and paints only when the layout is valid. paintScreenGraph fills the area with
 * white and sets the font before it builds the surface, because the surface reads its font metrics
 * when it is constructed.
 */
#include "graph/screen_graph.h"

#include <QPen>
#include <cmath>

#include "graph/settlement_layout.h"

namespace terval {

QFont screenGraphFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    font.setItalic(true);
    return font;
}

// The value grid comes first and every label after its line, so labels lie on top of the dotted
// grey grid, and axes and curves are three units wide.
GraphStyle screenGraphStyle() {
    GraphStyle style;
    style.axisPen = {3, false};
    style.gridPen = {1, true};
    style.curvePen = {3, false};
    style.axisColour = 0;
    style.gridColour = 8;
    style.widthPicture = "0";
    style.valuePicture = "0.0";
    style.depthPrefix = QStringLiteral("D = m ");
    style.valueTicksFirst = true;
    style.labelAfterLine = true;
    return style;
}

GraphStyle settlementScreenStyle() { return settlementGraphStyle(2); }

ScreenGraphLayout::ScreenGraphLayout(const GraphModel& model, QSizeF clientPx,
                                     GraphSurface& measure)
    : model_(model), clientPx_(clientPx) {
    // An invalid layout makes drawScreenGraph paint nothing.
    valid_ = model.drawable && clientPx.width() > 0 && clientPx.height() > 0;
    if (!valid_) return;
    // A range of 0 (every Qamm the same whole number) cannot set a scale; one unit stands for it.
    const double range = model.scale.flat() ? 1.0 : model.scale.range();
    // Bmin - W("00000Qamm") to Bmax + W("0"): the widths take the whole area. (A width of Bmax
    // from that left edge, the older program's, left a blank band at the right as wide as Bmin
    // plus the labels: a third of the window for B 150 to 450.) One width alone keeps that.
    const double marginPx =
        measure.textWidth(QStringLiteral("00000Qamm")) + measure.textWidth(QStringLiteral("0"));
    const double span = model.xLast - model.xFirst;
    const double widthsShare = 1 - marginPx / clientPx.width();
    // For B 150 to 450 cm in 600 px with a 60 px margin: share 0.9, width_ = 300 / 0.9 ≈ 333 cm
    // across the client width. One width (span 0) or a margin above nine tenths of the window
    // falls back to xLast.
    width_ = span > 0 && widthsShare > 0.1 ? span / widthsShare : model.xLast;
    // The visible height is 1.1 ranges measured down from top_.
    height_ = 1.1 * range;
    // The text measures follow the scale.
    const double xPerPx = width_ / clientPx.width();
    const double yPerPx = height_ / clientPx.height();
    // Pixel measures become graph units so they can be added to model coordinates.
    lineHeight_ = measure.lineHeight() * yPerPx;
    const auto w = [&](const char* t) {
        return measure.textWidth(QString::fromLatin1(t)) * xPerPx;
    };
    w000_ = w("000");
    w00000_ = w("00000");
    wDepthLabel_ = w("D = m 0,0");
    // Two text lines stand above Qmax: the axis title at the very top and the width labels below
    // it.
    top_ = model.scale.top + 2 * lineHeight_;
    // The left margin holds the value labels and the "Qamm" caption ahead of xFirst.
    left_ = model.xFirst - w("00000Qamm");
}

QPointF ScreenGraphLayout::px(double x, double y) const {
    // left_ and top_ map to pixel 0; y is flipped because q grows upwards, so x = left_ + width_ /
    // 2 lands mid-window.
    return {(x - left_) / width_ * clientPx_.width(), (top_ - y) / height_ * clientPx_.height()};
}

GraphSegment ScreenGraphLayout::segment(double x1, double y1, double x2, double y2) const {
    const QPointF a = px(x1, y1);
    const QPointF b = px(x2, y2);
    return {a.x(), a.y(), b.x(), b.y()};
}

QPointF ScreenGraphLayout::captionAt(GraphCaption caption, const QString&) const {
    const double qMax = model_.scale.top;
    switch (caption) {
        case GraphCaption::AxisTitle:
            // The axis title sits on the top line at xFirst, "Qamm" at the left edge level with
            // Qmax, and the unit one line below it; the text argument is unused.
            return px(model_.xFirst, qMax + 2 * lineHeight_);
        case GraphCaption::Qamm:
            return px(left_, qMax);
        case GraphCaption::Unit:
            break;
    }
    return px(left_, qMax - lineHeight_);
}

GraphSegment ScreenGraphLayout::horizontalAxis() const {
    return segment(model_.xFirst, model_.scale.top, model_.xLast, model_.scale.top);
}

GraphSegment ScreenGraphLayout::verticalAxis() const {
    return segment(model_.xFirst, model_.scale.bottom, model_.xFirst, model_.scale.top);
}

GraphSegment ScreenGraphLayout::widthLine(const WidthTick& tick) const {
    return segment(tick.x, model_.scale.bottom, tick.x, model_.scale.top);
}

QPointF ScreenGraphLayout::widthLabelAt(const WidthTick& tick) const {
    // A label starts three digits left of its line, so a three-digit width ends at it, one line
    // above the horizontal axis.
    return px(tick.x - w000_, model_.scale.top + lineHeight_);
}

GraphSegment ScreenGraphLayout::valueLine(const ValueTick& tick) const {
    return segment(model_.xFirst, tick.q, model_.xLast, tick.q);
}

QPointF ScreenGraphLayout::valueLabelAt(const ValueTick& tick) const {
    // The label's top half a line above q centres it on its grid line, five digits left of the
    // vertical axis.
    return px(model_.xFirst - w00000_, tick.q + lineHeight_ / 2);
}

QPointF ScreenGraphLayout::curveLabelAt(size_t, const GraphPoint& labelled) const {
    // The depth label ends at the labelled point and hangs half a line below it.
    return px(labelled.x - wDepthLabel_, labelled.q - lineHeight_ / 2);
}

PainterGraphSurface::PainterGraphSurface(QPainter& painter)
    : painter_(painter), metrics_(painter.font(), painter.device()) {}

void PainterGraphSurface::line(double x1, double y1, double x2, double y2, PaletteColour colour) {
    // A non-finite coordinate, such as one from a zero scale, skips the line rather than drawing
    // it.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    QPen pen{QColor(colour.red, colour.green, colour.blue)};
    pen.setWidth(pen_.width);
    // The pen is rebuilt on every line from the colour and the last setPen; dashed means
    // Qt::DotLine.
    pen.setStyle(pen_.dashed ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphSurface::text(double x, double y, const QString& text) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The point is the text's top-left corner; the background is left as it is.
    painter_.setPen(QColor(255, 0, 0));
    // QPainter::drawText places the baseline, so the ascent turns the surface's top-left corner
    // into it.
    painter_.drawText(QPointF(x, y + metrics_.ascent()), text);
}

double PainterGraphSurface::textWidth(const QString& text) {
    return metrics_.horizontalAdvance(text);
}

double PainterGraphSurface::lineHeight() { return metrics_.height(); }

void drawScreenGraph(GraphSurface& surface, const GraphModel& model, QSizeF clientPx,
                     const QLocale& locale) {
    if (model.kind == GraphKind::Settlement) {
        const GraphStyle style = settlementScreenStyle();
        // The settlements' graph is inset by kSettlementMarginPx on every side.
        const QRectF area = QRectF(QPointF(0, 0), clientPx)
                                .adjusted(kSettlementMarginPx, kSettlementMarginPx,
                                          -kSettlementMarginPx, -kSettlementMarginPx);
        const SettlementGraphLayout layout(model, area, surface, style, locale);
        if (layout.valid()) paintGraph(surface, model, layout, style, locale);
        return;
    }
    const ScreenGraphLayout layout(model, clientPx, surface);
    if (layout.valid()) paintGraph(surface, model, layout, screenGraphStyle(), locale);
}

void paintScreenGraph(QPainter& painter, const GraphModel& model, QRect area,
                      const QLocale& locale) {
    painter.fillRect(area, Qt::white);
    painter.setFont(screenGraphFont());
    // The settlements' graph has slanted and dashed pieces; the Qamm graph is drawn as it always
    // was.
    const bool smooth = model.kind == GraphKind::Settlement;
    // Antialiasing is switched on only for the settlements' graph and restored afterwards, so the
    // caller's painter keeps its own hint.
    const bool wasSmooth = painter.testRenderHint(QPainter::Antialiasing);
    if (smooth) painter.setRenderHint(QPainter::Antialiasing);
    PainterGraphSurface surface(painter);
    drawScreenGraph(surface, model, QSizeF(area.size()), locale);
    if (smooth) painter.setRenderHint(QPainter::Antialiasing, wasSmooth);
}

}  // namespace terval
