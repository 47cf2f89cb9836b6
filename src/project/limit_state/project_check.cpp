#include "project/limit_state/project_check.h"

#include "model/method_table.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/run_design_values.h"
#include "project/limit_state/sliding_text.h"
#include "project/sweep/state_inputs.h"

namespace terval {

namespace {

bool takesInclination(MethodCode method) {
    const MethodRow& row = methodRow(method);
    return row.loadByAngle || row.inclinedLoadB || row.inclinedLoadL;
}

}  // namespace

const char* limitStateCheckRefusal(const LimitStateInputs& inputs, MethodCode method,
                                   int layerCount) {
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs);
    for (const LimitStateSettings& run : runs) {
        if (const char* problem = limit_state_entry::factorsProblem(run.factors)) return problem;
        if (!run.actions || takesInclination(method)) continue;
        const std::optional<CellDesignActions> d =
            designActionsOf(*run.actions, run, 0, actionsPerMetre(method));
        // The footing's own inertia kh Wk is a horizontal action of every cell that weighs.
        const bool inertia = run.seismic && run.kh > 0 && run.footingUnitWeight > 0;
        if ((d && d->horizontal > 0) || inertia)
            return limit_state_entry::kMethodTakesNoInclination;
    }
    return frictionRefusal(inputs, layerCount);
}

bool runLimitStateCheckOf(const LimitStateInputs& inputs, const SweepInputs& base,
                          const GridExtent& extent, LimitStateResult& result) {
    const std::optional<LimitStateCombination> combination = chosenCombination(inputs);
    if (!combination || limitStateCheckRefusal(inputs, base.Method, base.LayerCount)) return false;
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs);
    runLimitStateCheck(base, runs, result);
    result.extent = extent;
    result.combination = *combination;
    result.runs = runDesignValuesOf(inputs, base);
    return true;
}

bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result) {
    if (!tableFitsGrids(state.Result.Extent.size) || state.Result.GridRows <= 0) return false;
    return runLimitStateCheckOf(state.LimitState, sweepInputsOf(state), state.Result.Extent,
                                result);
}

std::optional<WorkedFooting> workedCellOf(const LimitStateInputs& inputs, const SweepInputs& base,
                                          const LimitStateResult& result, int k, int n) {
    if (k < 0 || n < 0 || k >= result.widths || n >= result.depths) return std::nullopt;
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(inputs);
    const size_t run = static_cast<size_t>(result.cell(k, n).governing);
    return workedLimitStateCell(base, runs[run < runs.size() ? run : 0], k, n);
}

}  // namespace terval
