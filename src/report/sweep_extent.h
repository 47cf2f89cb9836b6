#pragma once

#include "model/project_state.h"

namespace terval {

// The last width index K and the last depth index N of the sweep that the inputs in the state
// describe, within the grids' capacity; -1 when the inputs describe no width or no depth.
struct SweepExtent {
    int lastWidth = -1;
    int lastDepth = -1;
};

SweepExtent sweepExtentOf(const ProjectState& state);

}  // namespace terval
