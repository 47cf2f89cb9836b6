#include "graph/graph_sweep.h"

#include <algorithm>
#include <cmath>

#include "project/sweep/state_sweep.h"

namespace terval {

GraphSweep graphSweepOf(const ProjectState& state) {
    GraphSweep sweep;
    sweep.widthMin = state.WidthB;
    sweep.widthMax = state.WidthMax;
    sweep.widthStep = state.WidthStep;
    sweep.depthMin = state.DepthD;
    sweep.depthStep = state.DepthStep;
    sweep.qammMin = state.Result.QammMin;
    sweep.qammMax = state.Result.QammMax;
    // A cell beyond the grids does not exist.
    const TableSize size = computeTableSize(state);
    sweep.widths = std::clamp(size.widths, 0, kMaxWidths);
    sweep.depths = std::clamp(size.depths, 0, kMaxDepths);
    sweep.qamm.resize(static_cast<size_t>(sweep.widths) * sweep.depths);
    for (int n = 0; n < sweep.depths; ++n) {
        for (int k = 0; k < sweep.widths; ++k) {
            const float q = state.Result.Grids.QammGrid.at(k, n);
            sweep.qamm[static_cast<size_t>(n) * sweep.widths + k] = std::isfinite(q) ? q : 0.0f;
        }
    }
    return sweep;
}

}  // namespace terval
