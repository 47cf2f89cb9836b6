#pragma once

#include "common/number_math.h"
#include "model/result_grids.h"
#include "model/sweep_inputs.h"

namespace terval {

// Counts of a table size stop here: far beyond what the grids hold, so a range this large (or one
// with a zero step) is refused like any other range too large for the grids.
inline constexpr int kTableSizeLimit = 1000000;

// The size of the table a sweep fills, fixed from the inputs before the loops.
struct TableSize {
    int columns = 0;  // nearest(2 + qB), header column included
    int rows = 0;     // GridRows = nearest(2 + qD), header row included
    int widths = 0;   // NW: widths computed, from the exact quotient of the cm texts
    int depths = 0;   // ND = rows - 1: depths computed

    bool operator==(const TableSize&) const = default;
};

// A size the grids can hold; anything else would make the sweep write outside them. The Calculate
// checks refuse a range the grids cannot hold, so this only guards against a caller that skipped
// them.
inline bool tableFitsGrids(const TableSize& size) {
    return size.columns >= 2 && size.rows >= 2 && size.columns - 1 <= kMaxWidths &&
           size.widths >= 0 && size.widths <= kMaxWidths && size.depths >= 0 &&
           size.depths <= kMaxDepths;
}

namespace detail {

// single(single(max − min) / step), the quotient the table is sized from.
inline float singleQuotient(float min, float max, float step) {
    return single(static_cast<double>(single(static_cast<double>(max) - min)) / step);
}

// nearest(2 + q) as a count; a quotient that is not finite (a zero step) or beyond the limit
// reads as the limit, so that the Calculate checks refuse it, and a negative count as 0.
inline int countFromQuotient(float q) {
    const double count = nearest(2.0 + q);
    if (!(count < kTableSizeLimit)) return kTableSizeLimit;
    return count < 0 ? 0 : static_cast<int>(count);
}

}  // namespace detail

// Table size for the inputs; the Calculate command uses it to refuse a range the grids cannot
// hold (more than kMaxWidths widths or columns - 1, or more than kMaxDepths depths).
inline TableSize computeTableSize(const SweepInputs& in) {
    TableSize size;
    size.columns =
        detail::countFromQuotient(detail::singleQuotient(in.WidthB, in.WidthMax, in.WidthStep));
    size.rows =
        detail::countFromQuotient(detail::singleQuotient(in.DepthD, in.DepthMax, in.DepthStep));
    size.depths = size.rows > 0 ? size.rows - 1 : 0;
    size.widths = in.WidthCount;
    return size;
}

}  // namespace terval
