#include "graph/settlement_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace terval {

SettlementGraphLayout::SettlementGraphLayout(const GraphModel& model, const QRectF& area,
                                             GraphSurface& measure, const GraphStyle& style,
                                             const QLocale& locale)
    : model_(model), style_(style), locale_(locale), measure_(measure), area_(area) {
    if (!model.drawable || !(area.width() > 0) || !(area.height() > 0)) return;
    measure.setText(GraphText::Caption);
    const double widthCaption = measure.textWidth(QString::fromStdString(model.captions.widthAxis));
    measure.setText(GraphText::CurveLabel);
    const double curveLine = measure.lineHeight();
    double depthLabels = 0;
    for (const GraphCurve& c : model.curves)
        if (c.labelAt)
            depthLabels = std::max(depthLabels, measure.textWidth(depthLabel(c, style, locale)));
    measure.setText(GraphText::TickLabel);
    line_ = measure.lineHeight();
    double valueLabels = 0;
    for (const ValueTick& t : model.valueTicks)
        valueLabels = std::max(valueLabels, measure.textWidth(valueLabel(t.q, style, locale)));
    const double firstWidth =
        model.widthTicks.empty()
            ? 0
            : measure.textWidth(widthLabel(model.widthTicks.front(), style, locale));
    const double lastWidth =
        model.widthTicks.empty()
            ? 0
            : measure.textWidth(widthLabel(model.widthTicks.back(), style, locale));

    // The value labels and half the first width label at the left; the curves' labels, or half
    // the last width label and the width caption after it, at the right.
    const double left = area.left() + std::max(valueLabels + line_ / 2, firstWidth / 2);
    const double right =
        area.right() - std::max(depthLabels + line_ / 4, lastWidth / 2 + line_ / 2 + widthCaption);
    widthCaptionX_ = area.right() - widthCaption;
    const int legendRows = placeLegend(left);
    // The caption's line above the plot, with half a line for the top value label; under it the
    // bottom value label's half line, the width labels' line and the legend's lines.
    const double top = area.top() + 1.5 * line_;
    const double bottom = area.bottom() - (1.75 + legendRows) * line_;
    plot_ = QRectF(QPointF(left, top), QPointF(right, bottom));
    valid_ = plot_.width() > 4 * line_ && plot_.height() > 2 * line_ &&
             model.xLast > model.xFirst && model.scale.range() > 0;
    if (!valid_) return;
    for (QPointF& at : legendAt_) at.ry() += bottom + 1.75 * line_;
    placeCurveLabels(curveLine);
}

int SettlementGraphLayout::placeLegend(double left) {
    // Each entry: its line, a gap, its text; entries side by side, on a new line where the next
    // would pass the area's right edge. Rows are counted from 0 until the plot's bottom is known.
    sample_ = 2.5 * line_;
    measure_.setText(GraphText::Caption);
    double x = left;
    int row = 0;
    for (const GraphLegendEntry& e : model_.legend) {
        const double width =
            sample_ + line_ / 3 + measure_.textWidth(QString::fromStdString(e.text));
        if (x > left && x + width > area_.right()) {
            x = left;
            ++row;
        }
        legendAt_.emplace_back(x, row * line_);
        x += width + 1.5 * line_;
    }
    measure_.setText(GraphText::TickLabel);
    return model_.legend.empty() ? 0 : row + 1;
}

void SettlementGraphLayout::placeCurveLabels(double curveLine) {
    // Each label is centred on its curve's last point, within the plot's height; where two would
    // overlap, the lower is pushed down, and the whole column back up from the plot's bottom.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    curveLabelTop_.assign(model_.curves.size(), nan);
    std::vector<size_t> order;
    for (size_t i = 0; i < model_.curves.size(); ++i) {
        if (!model_.curves[i].labelAt) continue;
        curveLabelTop_[i] = std::clamp(py(model_.curves[i].labelAt->q) - curveLine / 2,
                                       plot_.top() - curveLine / 2, plot_.bottom() - curveLine);
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return curveLabelTop_[a] < curveLabelTop_[b]; });
    for (size_t j = 1; j < order.size(); ++j)
        curveLabelTop_[order[j]] =
            std::max(curveLabelTop_[order[j]], curveLabelTop_[order[j - 1]] + curveLine);
    for (size_t j = order.size(); j-- > 0;) {
        const double limit = j + 1 < order.size() ? curveLabelTop_[order[j + 1]] - curveLine
                                                  : plot_.bottom() - curveLine;
        curveLabelTop_[order[j]] = std::min(curveLabelTop_[order[j]], limit);
    }
}

double SettlementGraphLayout::px(double x) const {
    return plot_.left() + (x - model_.xFirst) / (model_.xLast - model_.xFirst) * plot_.width();
}

double SettlementGraphLayout::py(double q) const {
    return plot_.bottom() - (q - model_.scale.bottom) / model_.scale.range() * plot_.height();
}

QPointF SettlementGraphLayout::point(const GraphPoint& p) const { return {px(p.x), py(p.q)}; }

QPointF SettlementGraphLayout::captionAt(GraphCaption caption, const QString&) const {
    if (caption == GraphCaption::AxisTitle) return {widthCaptionX_, plot_.bottom() + line_ / 2};
    return area_.topLeft();
}

GraphSegment SettlementGraphLayout::horizontalAxis() const {
    return {plot_.left(), plot_.bottom(), plot_.right(), plot_.bottom()};
}

GraphSegment SettlementGraphLayout::verticalAxis() const {
    return {plot_.left(), plot_.bottom(), plot_.left(), plot_.top()};
}

GraphSegment SettlementGraphLayout::widthLine(const WidthTick& tick) const {
    return {px(tick.x), plot_.bottom(), px(tick.x), plot_.top()};
}

QPointF SettlementGraphLayout::widthLabelAt(const WidthTick& tick) const {
    return {px(tick.x) - measure_.textWidth(widthLabel(tick, style_, locale_)) / 2,
            plot_.bottom() + line_ / 2};
}

GraphSegment SettlementGraphLayout::valueLine(const ValueTick& tick) const {
    return {plot_.left(), py(tick.q), plot_.right(), py(tick.q)};
}

QPointF SettlementGraphLayout::valueLabelAt(const ValueTick& tick) const {
    const double width = measure_.textWidth(valueLabel(tick.q, style_, locale_));
    return {plot_.left() - line_ / 2 - width, py(tick.q) - line_ / 2};
}

QPointF SettlementGraphLayout::curveLabelAt(size_t curve, const GraphPoint& labelled) const {
    return {px(labelled.x) + line_ / 4, curveLabelTop_[curve]};
}

GraphSegment SettlementGraphLayout::legendLine(size_t entry) const {
    const QPointF at = legendAt_[entry];
    const double y = at.y() + line_ / 2;
    return {at.x(), y, at.x() + sample_, y};
}

QPointF SettlementGraphLayout::legendTextAt(size_t entry) const {
    return legendAt_[entry] + QPointF(sample_ + line_ / 3, 0);
}

GraphStyle settlementGraphStyle(int pen) {
    GraphStyle style;
    style.axisPen = {pen, false};
    style.gridPen = {1, false};
    style.curvePen = {pen, false};
    style.axisColour = 0;
    style.gridColour = 7;
    style.shortestNumbers = true;
    style.depthPrefix = QStringLiteral("D = m ");
    style.valueTicksFirst = true;
    style.labelAfterLine = true;
    return style;
}

}  // namespace terval
