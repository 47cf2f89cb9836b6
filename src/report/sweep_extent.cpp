#include "report/sweep_extent.h"

#include <algorithm>

#include "project/sweep/state_inputs.h"

namespace terval {

SweepExtent sweepExtentOf(const ProjectState& state) {
    const TableSize size = computeTableSize(state);
    // A grid cell beyond the capacity does not exist; cells beyond the sweep may hold stale values.
    return {std::clamp(size.widths, 0, kMaxWidths) - 1, std::clamp(size.depths, 0, kMaxDepths) - 1};
}

}  // namespace terval
