/*
 * Builds vertical scales and lists their grid values. verticalScaleOf floors the minimum, and
 * printedScaleOf widens a flat scale by one unit. roundedScaleOf picks a 1-2-5 step and snaps both
 * bounds to its multiples. gridValues lists lines by running sum or by multiples, up to a limit;
 * gridLineCount and stepAllowed call it with a limit of kMaxGridLines + 1, so counting stops once
 * the cap is passed.
 */
#include "graph/vertical_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace terval {

namespace {

// NaN, infinities, zero and negatives all fail this test.
bool usableStep(double step) { return step > 0 && std::isfinite(step); }

}  // namespace

VerticalScale verticalScaleOf(float qammMin, float qammMax) {
    VerticalScale scale;
    // For example, 12.7 gives a bottom of 12; the top keeps its fraction.
    scale.bottom = std::isfinite(qammMin) ? std::floor(static_cast<double>(qammMin)) : 0.0;
    scale.top = std::isfinite(qammMax) ? static_cast<double>(qammMax) : 0.0;
    return scale;
}

VerticalScale printedScaleOf(float qammMin, float qammMax) {
    VerticalScale scale = verticalScaleOf(qammMin, qammMax);
    if (scale.flat()) scale.top = scale.bottom + 1;
    return scale;
}

RoundedScale roundedScaleOf(double low, double high, int steps) {
    if (!std::isfinite(low)) low = 0;
    if (!std::isfinite(high)) high = 0;
    if (high < low) std::swap(low, high);
    // On an empty range, low = high = 0 gives a span of 1.
    const double span = high > low ? high - low : std::max(std::fabs(high), 1.0);
    const double raw = span / std::max(steps, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    RoundedScale rounded;
    rounded.step = 10 * power;
    // For 0 to 173 in 8 steps, raw is 21.625 and power is 10, so 10 and 20 are too small and 50 is
    // taken; a raw of 70 falls through to 100.
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power) {
            rounded.step = m * power;
            break;
        }
    }
    const double first = std::floor(low / rounded.step);
    rounded.scale.bottom = first * rounded.step;
    // first + 1 keeps at least one step; for low = high = 40, the step is 5 and the scale runs
    // from 40 to 45.
    rounded.scale.top = std::max(std::ceil(high / rounded.step), first + 1) * rounded.step;
    return rounded;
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
        // A range of 200 with a step of 50 gives 4, so j runs from 0 to 4 for five lines.
        const double steps = scale.range() / step;
        for (int j = 0; j <= steps && j < limit; ++j) values.push_back(scale.bottom + j * step);
    }
    return values;
}

int gridLineCount(const VerticalScale& scale, double step, GridStepping stepping) {
    // An unusable step counts as past the cap, so stepAllowed refuses it.
    if (!usableStep(step)) return kMaxGridLines + 1;
    return static_cast<int>(gridValues(scale, step, stepping, kMaxGridLines + 1).size());
}

bool stepAllowed(const VerticalScale& scale, double step, GridStepping stepping) {
    return gridLineCount(scale, step, stepping) <= kMaxGridLines;
}

}  // namespace terval
