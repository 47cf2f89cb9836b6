#pragma once

#include <QLocale>
#include <QSizeF>
#include <QString>
#include <vector>

#include "graph/vertical_scale.h"
#include "model/project_state.h"

namespace terval {

inline constexpr const char* kGraphDesignCaption = "grafico";

// The caption that "GRAFICO" gives the graph window for a method.
QString graphCaption(MethodCode method);

// What the graph draws, taken from ProjectState when the window is activated, so that a repaint
// shows the graph of that activation whatever the table does to the grids afterwards.
struct GraphData {
    float bMinCm = 0, bMaxCm = 0, bStepCm = 0;  // Bmin, Bmax, Bs
    float depthMin = 0, depthStep = 0;          // Dmin, Ds in m
    VerticalScale scale;                        // Q0 to Qmax
    int widths = 0;                             // K + 1
    int depths = 0;
    std::vector<float> cells;  // Q(k, n) at n * widths + k

    static GraphData capture(const ProjectState& state);
    float q(int k, int n) const { return cells[static_cast<size_t>(n) * widths + k]; }
};

// Text measures of the window's font, in pixels.
class GraphTextMeasure {
  public:
    virtual ~GraphTextMeasure() = default;
    virtual double widthPx(const QString& text) const = 0;
    // The height of a line of text.
    virtual double heightPx() const = 0;
};

// One drawing operation in the window's user coordinates (x in cm, y in t/m2 growing upwards).
struct GraphOp {
    enum Kind { Line, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0;  // a line's start; a text's top-left corner
    double x2 = 0, y2 = 0;  // a line's end
    int penWidth = 1;       // pixels
    bool dotted = false;
    int paletteIndex = 0;  // a line's colour
    QString text;

    static GraphOp line(double x1, double y1, double x2, double y2, int pen, bool dotted,
                        int colour);
    static GraphOp textAt(double x, double y, QString text);

    bool operator==(const GraphOp&) const = default;
};

// The graph as a list of operations in drawing order, with the user coordinate system of the
// client area: x runs from `left` to the right by `width`, y from `top` downwards by `height`.
struct GraphPicture {
    double left = 0, top = 0, width = 0, height = 0;
    QSizeF clientPx;
    std::vector<GraphOp> ops;

    bool empty() const { return ops.empty(); }
    // Pixel position of a point in user coordinates.
    double pxX(double x) const { return (x - left) / width * clientPx.width(); }
    double pxY(double y) const { return (top - y) / height * clientPx.height(); }
};

// The whole graph for a client area of `clientPx` and the step `step`. Empty when the coordinate
// system cannot be set (no area, no width range).
GraphPicture buildGraph(const GraphData& data, double step, QSizeF clientPx,
                        const GraphTextMeasure& measure, const QLocale& locale = QLocale::system());

}  // namespace terval
