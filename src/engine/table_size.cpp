#include <cmath>

#include "common/number_math.h"
#include "engine/sweep.h"

namespace terval {

namespace {

// single(single(max − min) / step), the quotient the table is sized from.
float singleQuotient(float min, float max, float step) {
    return single(static_cast<double>(single(static_cast<double>(max) - min)) / step);
}

// nearest(2 + q) as a count; a quotient that is not finite (a zero step) or beyond the limit
// reads as the limit, so that the Calculate checks refuse it, and a negative count as 0.
int countFromQuotient(float q) {
    const double count = nearest(2.0 + q);
    if (!(count < kTableSizeLimit)) return kTableSizeLimit;
    return count < 0 ? 0 : static_cast<int>(count);
}

std::vector<float> headerValuesCm(float first, float step, int count) {
    std::vector<float> values;
    if (count <= 0) return values;
    values.reserve(static_cast<size_t>(count));
    float value = first;
    for (int i = 0; i < count; ++i) {
        values.push_back(single(static_cast<double>(value) * 100));
        value = single(static_cast<double>(value) + step);
    }
    return values;
}

}  // namespace

TableSize computeTableSize(const SweepInputs& in) {
    TableSize size;
    size.columns = countFromQuotient(singleQuotient(in.WidthB, in.WidthMax, in.WidthStep));
    size.rows = countFromQuotient(singleQuotient(in.DepthD, in.DepthMax, in.DepthStep));
    size.depths = size.rows > 0 ? size.rows - 1 : 0;
    size.widths = in.WidthCount;
    return size;
}

TableSize computeTableSize(const ProjectState& state) {
    return computeTableSize(sweepInputsOf(state));
}

bool tableFitsGrids(const TableSize& size) {
    return size.columns >= 2 && size.rows >= 2 && size.columns - 1 <= kMaxWidths &&
           size.widths >= 0 && size.widths <= kMaxWidths && size.depths >= 0 &&
           size.depths <= kMaxDepths;
}

std::vector<float> headerWidthsCm(const ProjectState& state, int count) {
    return headerValuesCm(state.WidthB, state.WidthStep, count);
}

std::vector<float> headerDepthsCm(const ProjectState& state, int count) {
    return headerValuesCm(state.DepthD, state.DepthStep, count);
}

}  // namespace terval
