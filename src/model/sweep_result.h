#pragma once

#include <array>

#include "model/cell_factors.h"
#include "model/grid_extent.h"
#include "model/result_grids.h"

namespace terval {

// What a sweep leaves: the grids, the extremes and the values by row and column, all determined by
// the sweep's inputs alone. A caller may keep one and hand it to each run, so that a run no larger
// than the last allocates nothing.
struct SweepResult {
    ResultGrids Grids;
    // Qlim, the formula's value before the safety factor and the two-decimal rounding (t/m2);
    // 0 where the cell has no value.
    Grid QlimGrid;
    std::array<double, kMaxDepths> OverburdenByDepth{};
    float QammMax = 0, QammMin = 0;
    int GridRows = 0;                         // rows of the table, header row included
    int Widths = 0, Depths = 0;               // widths and depths computed: the grids' extent
    std::array<float, kMaxWidths> WidthsB{};  // nominal width of each column, m
    std::array<float, kMaxWidths> ReducedWidthsB{};  // B′ each column was computed with, m
    std::array<float, kMaxDepths> DepthsD{};         // depth of each row, m
    // The extent of the table, as the project gave it from the inputs of the Calculate that made
    // it: every reader of the table takes its size and headers from here.
    GridExtent Extent;
    // The factors as the last cell left them; a method leaves the ones it does not use as they
    // were (SweepInputs::StartFactors for the first cell).
    CellFactors Factors;
};

}  // namespace terval
