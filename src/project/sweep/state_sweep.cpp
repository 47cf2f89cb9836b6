/*
 * Runs the sweep of a project state into its result, storing the water depth and extent used.
 */
#include "project/sweep/state_sweep.h"

namespace terval {

void RunSweep(ProjectState& state, CellListener* listener) {
    const SweepInputs inputs = sweepInputsOf(state);
    state.WaterDepth = inputs.WaterDepth;
    RunSweep(inputs, state.Result, listener);
    state.Result.Extent = gridExtentOf(inputs);
}

}  // namespace terval
