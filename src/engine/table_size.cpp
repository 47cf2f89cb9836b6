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

}  // namespace

TableSize computeTableSize(const SweepInputs& in) {
    TableSize size;
    size.columns = countFromQuotient(singleQuotient(in.WidthB, in.WidthMax, in.WidthStep));
    size.rows = countFromQuotient(singleQuotient(in.DepthD, in.DepthMax, in.DepthStep));
    size.depths = size.rows > 0 ? size.rows - 1 : 0;
    size.widths = in.WidthCount;
    return size;
}

}  // namespace terval
