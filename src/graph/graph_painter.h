#pragma once

#include <QLocale>
#include <QPointF>
#include <QString>

#include "graph/graph_model.h"
#include "graph/palette.h"

namespace terval {

// A line's pen in the target's own unit (window pixels, printer dots).
struct GraphPen {
    int width = 1;
    bool dashed = false;
};

// What a text of the graph is, so that each target can give it its font.
enum class GraphText {
    Caption,     // the axis titles
    TickLabel,   // the numbers of the grid lines
    CurveLabel,  // "D = m ..."
};

// Where the graph is drawn: the window, an image or the printed page. Coordinates are the
// target's, x to the right and y downwards; a text stands with its top-left corner at (x, y).
class GraphSurface {
  public:
    virtual ~GraphSurface() = default;
    virtual void setPen(const GraphPen& pen) = 0;
    virtual void line(double x1, double y1, double x2, double y2, PaletteColour colour) = 0;
    virtual void setText(GraphText kind) = 0;
    virtual void text(double x, double y, const QString& text) = 0;
    // Measures of a text in the present font.
    virtual double textWidth(const QString& text) = 0;
    virtual double lineHeight() = 0;
};

struct GraphSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class GraphCaption { AxisTitle, Qamm, Unit };

// Where a target places each part of a graph model, in its own coordinates.
class GraphLayout {
  public:
    virtual ~GraphLayout() = default;
    virtual QPointF point(const GraphPoint& p) const = 0;
    virtual QPointF captionAt(GraphCaption caption, const QString& text) const = 0;
    // The horizontal axis at Qmax, then the vertical one at Bmin.
    virtual GraphSegment horizontalAxis() const = 0;
    virtual GraphSegment verticalAxis() const = 0;
    virtual GraphSegment widthLine(const WidthTick& tick) const = 0;
    virtual QPointF widthLabelAt(const WidthTick& tick) const = 0;
    virtual GraphSegment valueLine(const ValueTick& tick) const = 0;
    virtual QPointF valueLabelAt(const ValueTick& tick) const = 0;
    // The label of the model's curve of index `curve`, that hangs from `labelled`.
    virtual QPointF curveLabelAt(size_t curve, const GraphPoint& labelled) const = 0;
    // The line and the text of the legend's entry of index `entry`; only a model with a legend
    // asks for them.
    virtual GraphSegment legendLine(size_t /*entry*/) const { return {}; }
    virtual QPointF legendTextAt(size_t /*entry*/) const { return {}; }
};

// How a target draws the parts: pens, colours, number pictures and drawing order.
struct GraphStyle {
    GraphPen axisPen, gridPen, curvePen;
    int axisColour = 0, gridColour = 0;  // palette indices
    const char* widthPicture = "0";
    const char* valuePicture = nullptr;  // null: the report's printFormat
    // Both axes' numbers in their shortest form instead (the settlements' graph, whose steps are
    // round and may be fractions).
    bool shortestNumbers = false;
    QString depthPrefix;
    bool valueTicksFirst = false;  // the horizontal grid before the vertical one
    bool labelAfterLine = false;   // a grid line's label after the line
};

// The texts of the marks and of a curve's label, as the painter draws them (a layout measures
// them).
QString widthLabel(const WidthTick& tick, const GraphStyle& style, const QLocale& locale);
QString valueLabel(double q, const GraphStyle& style, const QLocale& locale);
QString depthLabel(const GraphCurve& curve, const GraphStyle& style, const QLocale& locale);

// The one drawing of every graph: captions, axes, grid lines with their labels, then the curves,
// each stopping at a width without a value and starting again after it, each line solid or
// dashed as its point says, and last the legend.
void paintGraph(GraphSurface& surface, const GraphModel& model, const GraphLayout& layout,
                const GraphStyle& style, const QLocale& locale);

}  // namespace terval
