#include "graph/graph_sweep.h"

#include <algorithm>
#include <cmath>

#include "project/sweep/state_inputs.h"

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
    sweep.valued.resize(sweep.qamm.size());
    const ResultGrids& grids = state.Result.Grids;
    for (int n = 0; n < sweep.depths; ++n) {
        for (int k = 0; k < sweep.widths; ++k) {
            const float q = grids.QammGrid.at(k, n);
            const bool valued = grids.hasValue(k, n) && std::isfinite(q);
            const size_t i = static_cast<size_t>(n) * sweep.widths + k;
            sweep.qamm[i] = valued ? q : 0.0f;
            sweep.valued[i] = valued ? 1 : 0;
        }
    }
    return sweep;
}

}  // namespace terval
