#pragma once

#include "model/result_grids.h"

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
};

// A size the grids can hold; anything else would make the sweep write outside them. The Calculate
// checks refuse a range the grids cannot hold, so this only guards against a caller that skipped
// them.
inline bool tableFitsGrids(const TableSize& size) {
    return size.columns >= 2 && size.rows >= 2 && size.columns - 1 <= kMaxWidths &&
           size.widths >= 0 && size.widths <= kMaxWidths && size.depths >= 0 &&
           size.depths <= kMaxDepths;
}

}  // namespace terval
