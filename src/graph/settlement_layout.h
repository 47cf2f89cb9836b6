#pragma once

#include <QLocale>
#include <QRectF>
#include <vector>

#include "graph/graph_painter.h"

namespace terval {

// The settlements' graph's pens, colours and numbers, the same on every target but for the pens'
// width (`pen`, in the target's units): solid grid lines, so that the dashed pieces of the curves
// stand out.
GraphStyle settlementGraphStyle(int pen);

// The settlements' graph in `area` of any target (window pixels, report twips): the value
// caption above the plot, the value labels at its left, the width labels under it with the width
// caption after the last, the legend below them and the curves' labels at their right, pushed
// apart where they would cover each other. Texts are measured on the surface in the style's
// pictures, so that nothing leaves the area.
class SettlementGraphLayout final : public GraphLayout {
  public:
    SettlementGraphLayout(const GraphModel& model, const QRectF& area, GraphSurface& measure,
                          const GraphStyle& style, const QLocale& locale);

    // False when the area cannot hold the plot and its texts.
    bool valid() const { return valid_; }
    const QRectF& plot() const { return plot_; }

    QPointF point(const GraphPoint& p) const override;
    QPointF captionAt(GraphCaption caption, const QString& text) const override;
    GraphSegment horizontalAxis() const override;
    GraphSegment verticalAxis() const override;
    GraphSegment widthLine(const WidthTick& tick) const override;
    QPointF widthLabelAt(const WidthTick& tick) const override;
    GraphSegment valueLine(const ValueTick& tick) const override;
    QPointF valueLabelAt(const ValueTick& tick) const override;
    QPointF curveLabelAt(size_t curve, const GraphPoint& labelled) const override;
    GraphSegment legendLine(size_t entry) const override;
    QPointF legendTextAt(size_t entry) const override;

  private:
    double px(double x) const;
    double py(double q) const;
    // The legend's entries from `left`, row by row; the number of rows.
    int placeLegend(double left);
    void placeCurveLabels(double curveLine);

    const GraphModel& model_;
    const GraphStyle& style_;
    QLocale locale_;
    GraphSurface& measure_;
    QRectF area_, plot_;
    bool valid_ = false;
    double line_ = 0;    // the height of a tick label
    double sample_ = 0;  // the length of a legend's line
    double widthCaptionX_ = 0;
    std::vector<QPointF> legendAt_;      // the top left of each entry
    std::vector<double> curveLabelTop_;  // by curve; NaN: not labelled
};

}  // namespace terval
