#include "graph/graph_sweep.h"

#include <algorithm>
#include <cmath>

namespace terval {

GraphSweep graphSweepOf(const ProjectState& state) {
    // The ranges and extent of the Calculate that made the table, whatever the boxes say since.
    const GridExtent& extent = state.Result.Extent;
    GraphSweep sweep;
    sweep.widthMin = extent.widthMin;
    sweep.widthMax = extent.widthMax;
    sweep.widthStep = extent.widthStep;
    sweep.depthMin = extent.depthMin;
    sweep.depthStep = extent.depthStep;
    sweep.qammMin = state.Result.QammMin;
    sweep.qammMax = state.Result.QammMax;
    // A cell beyond the grids does not exist.
    sweep.widths = extent.widths();
    sweep.depths = extent.depths();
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
