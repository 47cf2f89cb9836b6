#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/graph_sweep.h"
#include "graph/vertical_scale.h"

namespace terval {

// The two pictures of the graph. Each numbers its widths, depths and grid lines the way it always
// has, so the model is built for one of them.
enum class GraphKind {
    // The graph window and the image saved from it: x in cm.
    Window,
    // The printed report: x is the index of the width.
    Report,
    // The settlements' graph, in its window, its saved image and the report: x in cm, the
    // pressure in kPa, the axes at the bottom and at the left.
    Settlement,
};

// A point of a curve: x in the picture's width unit, q in t/m2 (kPa in the settlements' graph).
struct GraphPoint {
    double x = 0;
    double q = 0;
    bool dashed = false;  // the line to it from the run's previous point is dashed
    bool operator==(const GraphPoint&) const = default;
};

// The curve of one depth. A width without a value is a gap: the curve stops before it and starts
// again after it, so a curve is a list of runs of consecutive widths that have a value.
struct GraphCurve {
    int paletteIndex = -1;  // -1: the picture gives the curve no colour and draws no line of it
    std::vector<std::vector<GraphPoint>> runs;
    float depth = 0;                    // D of the curve in m, for its label
    std::optional<GraphPoint> labelAt;  // the point its label hangs from; none: no label
};

// A mark of the width axis: a label and, where `gridLine`, a vertical grid line.
struct WidthTick {
    double x = 0;       // in the picture's width unit
    float widthCm = 0;  // the label's number
    bool gridLine = true;
};

// A horizontal grid line and its label: the j-th from Q0. Without `gridLine`, the label only.
struct ValueTick {
    int index = 0;
    double q = 0;
    bool gridLine = true;
};

// The titles of the axes (UTF-8); an empty one is not drawn.
struct GraphCaptions {
    std::string widthAxis = "DIMENSIONE B DELLA FONDAZIONE (cm)";
    std::string value = "Qamm";
    std::string unit = "(t/mq)";
};

// A sample of a curve's line, solid or dashed, and what it means.
struct GraphLegendEntry {
    bool dashed = false;
    std::string text;
};

// What a graph shows, in graph units (x as the kind says, q in t/m2), before any picture places it.
struct GraphModel {
    GraphKind kind = GraphKind::Window;
    // False when the window cannot set a coordinate system (no width range, no step).
    bool drawable = false;
    VerticalScale scale;    // the report's: a flat range made one unit above Q0
    double xFirst = 0;      // the width axis starts here
    double xLast = 0;       // and ends here
    double xStep = 0;       // between two widths of the sweep
    double valueSteps = 0;  // R / s: the report spaces its grid lines by their index
    std::vector<WidthTick> widthTicks;
    std::vector<ValueTick> valueTicks;  // in drawing order
    std::vector<GraphCurve> curves;     // from the smallest depth
    GraphCaptions captions;
    std::vector<GraphLegendEntry> legend;  // under the graph; none in the Qamm graph
};

// The graph of `sweep` for the picture `kind` with the vertical axis stepped by `step` (t/m2).
GraphModel buildGraphModel(const GraphSweep& sweep, GraphKind kind, double step);

}  // namespace terval
