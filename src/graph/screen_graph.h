#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QSizeF>

#include "graph/graph_painter.h"

namespace terval {

// The font of every text of the graph on screen and in the saved image.
QFont screenGraphFont();

// The graph window's pens, colours, numbers and drawing order.
GraphStyle screenGraphStyle();

// The settlements' graph's pens, colours and numbers on screen.
GraphStyle settlementScreenStyle();

// The blank border around the settlements' graph, in pixels.
inline constexpr double kSettlementMarginPx = 8;

// The window's coordinate system over a client area: x from `left` to the right by `width` cm,
// y from `top` downwards by `height` t/m2. The widths Bmin to Bmax fill the area, with room for
// the value labels at their left and a character's at their right; the area is 1.1 R high with
// room for the texts above. Texts are measured in the surface's font.
class ScreenGraphLayout final : public GraphLayout {
  public:
    ScreenGraphLayout(const GraphModel& model, QSizeF clientPx, GraphSurface& measure);

    // False when the area cannot hold a coordinate system.
    bool valid() const { return valid_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }

    QPointF point(const GraphPoint& p) const override { return px(p.x, p.q); }
    QPointF captionAt(GraphCaption caption, const QString& text) const override;
    GraphSegment horizontalAxis() const override;
    GraphSegment verticalAxis() const override;
    GraphSegment widthLine(const WidthTick& tick) const override;
    QPointF widthLabelAt(const WidthTick& tick) const override;
    GraphSegment valueLine(const ValueTick& tick) const override;
    QPointF valueLabelAt(const ValueTick& tick) const override;
    QPointF curveLabelAt(size_t curve, const GraphPoint& labelled) const override;

  private:
    QPointF px(double x, double y) const;
    GraphSegment segment(double x1, double y1, double x2, double y2) const;

    const GraphModel& model_;
    QSizeF clientPx_;
    bool valid_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double lineHeight_ = 0;         // L in t/m2
    double w000_ = 0, w00000_ = 0;  // W("000"), W("00000") in cm
    double wDepthLabel_ = 0;        // W("D = m 0,0") in cm
};

// A QPainter as the graph's surface: texts in red in the screen font, lines in their palette
// colour; nothing that is not a finite number is drawn.
class PainterGraphSurface final : public GraphSurface {
  public:
    explicit PainterGraphSurface(QPainter& painter);
    void setPen(const GraphPen& pen) override { pen_ = pen; }
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override;
    void setText(GraphText) override {}
    void text(double x, double y, const QString& text) override;
    double textWidth(const QString& text) override;
    double lineHeight() override;

  private:
    QPainter& painter_;
    QFontMetricsF metrics_;
    GraphPen pen_;
};

// The window's graph on any surface, for a client area of `clientPx`: nothing where the area or
// the model cannot set a coordinate system. A settlements' model is laid out as its own kind.
void drawScreenGraph(GraphSurface& surface, const GraphModel& model, QSizeF clientPx,
                     const QLocale& locale);

// The graph as its window shows it, on a white `area` of any paint device (the window, an image,
// an SVG): the Qamm graph or the settlements' graph, by the model's kind.
void paintScreenGraph(QPainter& painter, const GraphModel& model, QRect area,
                      const QLocale& locale);

}  // namespace terval
