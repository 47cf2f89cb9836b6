#pragma once

#include <QString>
#include <vector>

#include "graph/graph_painter.h"

namespace terval::test {

// A surface that records what the painting routine draws. 6 units a character and 10 a line, so
// that every measure is a round number.
class RecordingSurface : public GraphSurface {
  public:
    struct Op {
        bool isText = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GraphPen pen;
        PaletteColour colour;
        GraphText textKind = GraphText::Caption;
        QString text;
    };

    void setPen(const GraphPen& pen) override { pen_ = pen; }
    void line(double x1, double y1, double x2, double y2, PaletteColour colour) override {
        ops.push_back({false, x1, y1, x2, y2, pen_, colour, textKind_, {}});
    }
    void setText(GraphText kind) override { textKind_ = kind; }
    void text(double x, double y, const QString& t) override {
        ops.push_back({true, x, y, 0, 0, pen_, {}, textKind_, t});
    }
    double textWidth(const QString& t) override { return 6.0 * t.size(); }
    double lineHeight() override { return 10; }

    std::vector<Op> ops;

  private:
    GraphPen pen_;
    GraphText textKind_ = GraphText::Caption;
};

}  // namespace terval::test
