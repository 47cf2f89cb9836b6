#include "graph/graph_model.h"

#include <algorithm>
#include <cmath>

#include "common/number_math.h"
#include "graph/palette.h"

namespace terval {

namespace {

// Only against a hang on a width step that does not shrink x; a sweep draws at most 202.
constexpr int kMaxVerticalLines = 10000;

// The runs of the curve of depth n: consecutive widths with a value, split at each gap.
template <typename XOf>
std::vector<std::vector<GraphPoint>> runsOf(const GraphSweep& sweep, int n, XOf xOf) {
    std::vector<std::vector<GraphPoint>> runs;
    bool open = false;
    for (int k = 0; k < sweep.widths; ++k) {
        if (!sweep.hasValue(k, n)) {
            open = false;
            continue;
        }
        if (!open) runs.emplace_back();
        open = true;
        runs.back().push_back({xOf(k), static_cast<double>(sweep.at(k, n))});
    }
    return runs;
}

GraphModel windowModel(const GraphSweep& sweep, double step) {
    GraphModel model;
    model.kind = GraphKind::Window;
    // The window works in cm, in single precision as the widths of the sweep are singles.
    const float bMinCm = single(static_cast<double>(sweep.widthMin) * 100.0);
    const float bMaxCm = single(static_cast<double>(sweep.widthMax) * 100.0);
    const float bStepCm = single(static_cast<double>(sweep.widthStep) * 100.0);
    const double bMin = bMinCm;
    const double bStep = bStepCm;
    model.scale = verticalScaleOf(sweep.qammMin, sweep.qammMax);
    model.xFirst = bMin;
    model.xLast = bMaxCm;
    model.xStep = bStep;
    model.drawable = model.xLast > 0 && std::isfinite(model.xLast) && step > 0;
    if (!model.drawable) return model;

    int j = 0;
    for (const double q : gridValues(model.scale, step, GridStepping::RepeatedAddition))
        model.valueTicks.push_back({j++, q});

    // The vertical grid steps down from Bmax, so it need not meet Bmin.
    float x = bMaxCm;
    for (int i = 0; x >= bMinCm && i < kMaxVerticalLines; ++i) {
        model.widthTicks.push_back({x, x, true});
        const float next = single(static_cast<double>(x) - bStep);
        if (!(next < x)) break;
        x = next;
    }

    float depth = sweep.depthMin;
    for (int n = 0; n < sweep.depths; ++n) {
        GraphCurve curve;
        // Past the 44th depth the window has no colour: the lines are lost, the labels not.
        curve.paletteIndex = curvePaletteIndex(CurveColours::Window, n);
        curve.runs = runsOf(sweep, n, [&](int k) { return bMin + k * bStep; });
        curve.depth = depth;
        // The label hangs from the last point with a value; a curve without one keeps it at its
        // first width, at 0.
        curve.labelAt = curve.runs.empty() ? GraphPoint{bMin, 0.0} : curve.runs.back().back();
        // A sweep of one width has no curves in the window, only their labels.
        if (sweep.widths == 1) curve.runs.clear();
        model.curves.push_back(std::move(curve));
        depth = single(static_cast<double>(depth) + sweep.depthStep);
    }
    return model;
}

GraphModel reportModel(const GraphSweep& sweep, double step) {
    GraphModel model;
    model.kind = GraphKind::Report;
    model.drawable = true;
    model.scale = printedScaleOf(sweep.qammMin, sweep.qammMax);

    const float b0 = sweep.widthMin;
    const float bs = sweep.widthStep;
    model.xLast = (static_cast<double>(sweep.widthMax) - b0) / bs;  // nB
    model.xStep = 1;
    const int lastWidth = std::max(0, sweep.widths - 1);  // K
    model.widthTicks.push_back({0, single(100.0f * b0), false});
    for (int i = 1; i <= lastWidth; ++i) {
        const float width = single(b0 + single(static_cast<float>(i) * bs));
        model.widthTicks.push_back({static_cast<double>(i), single(100.0f * width), true});
    }

    // The caller has accepted the step; a refused one draws only the bottom line, which comes last.
    if (stepAllowed(model.scale, step, GridStepping::Multiples)) {
        model.valueSteps = model.scale.range() / step;
        const std::vector<double> values = gridValues(model.scale, step, GridStepping::Multiples);
        for (size_t j = 1; j < values.size(); ++j)
            model.valueTicks.push_back({static_cast<int>(j), values[j]});
    }
    model.valueTicks.push_back({0, model.scale.bottom});

    const int curves = sweep.widths > 0 ? sweep.depths : 0;
    for (int n = 0; n < curves; ++n) {
        GraphCurve curve;
        curve.paletteIndex = curvePaletteIndex(CurveColours::Report, n);
        curve.runs = runsOf(sweep, n, [](int k) { return static_cast<double>(k); });
        curve.depth = single(sweep.depthMin + single(static_cast<float>(n) * sweep.depthStep));
        // Only a curve that reaches the last width is labelled, at its end.
        if (sweep.hasValue(lastWidth, n)) curve.labelAt = curve.runs.back().back();
        model.curves.push_back(std::move(curve));
    }
    return model;
}

}  // namespace

GraphModel buildGraphModel(const GraphSweep& sweep, GraphKind kind, double step) {
    return kind == GraphKind::Window ? windowModel(sweep, step) : reportModel(sweep, step);
}

}  // namespace terval
