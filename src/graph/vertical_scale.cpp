#include "graph/vertical_scale.h"

#include <cmath>

namespace terval {

namespace {

bool usableStep(double step) { return step > 0 && std::isfinite(step); }

}  // namespace

VerticalScale verticalScaleOf(float qammMin, float qammMax) {
    VerticalScale scale;
    scale.bottom = std::isfinite(qammMin) ? std::floor(static_cast<double>(qammMin)) : 0.0;
    scale.top = std::isfinite(qammMax) ? static_cast<double>(qammMax) : 0.0;
    return scale;
}

VerticalScale printedScaleOf(float qammMin, float qammMax) {
    VerticalScale scale = verticalScaleOf(qammMin, qammMax);
    if (scale.flat()) scale.top = scale.bottom + 1;
    return scale;
}

std::vector<double> gridValues(const VerticalScale& scale, double step, GridStepping stepping,
                               int limit) {
    std::vector<double> values;
    if (!usableStep(step)) return values;
    if (stepping == GridStepping::RepeatedAddition) {
        // A step too small to move y never ends but for the limit.
        for (double y = scale.bottom; y <= scale.top && static_cast<int>(values.size()) < limit;
             y += step)
            values.push_back(y);
    } else {
        const double steps = scale.range() / step;
        for (int j = 0; j <= steps && j < limit; ++j) values.push_back(scale.bottom + j * step);
    }
    return values;
}

int gridLineCount(const VerticalScale& scale, double step, GridStepping stepping) {
    if (!usableStep(step)) return kMaxGridLines + 1;
    return static_cast<int>(gridValues(scale, step, stepping, kMaxGridLines + 1).size());
}

bool stepAllowed(const VerticalScale& scale, double step, GridStepping stepping) {
    return gridLineCount(scale, step, stepping) <= kMaxGridLines;
}

}  // namespace terval
