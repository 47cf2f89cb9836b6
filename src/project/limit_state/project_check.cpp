#include "project/limit_state/project_check.h"

#include "project/limit_state/entry_rules.h"
#include "project/sweep/state_inputs.h"

namespace terval {

bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result) {
    const LimitStateSettings settings = limitStateSettingsOf(state.LimitState);
    if (!chosenCombination(state.LimitState) || !tableFitsGrids(computeTableSize(state)) ||
        state.Result.GridRows <= 0 || limit_state_entry::factorsProblem(settings.factors))
        return false;
    runLimitStateCheck(sweepInputsOf(state), settings, result);
    return true;
}

}  // namespace terval
