/*
 * Builds one RunDesignValues per run of the check. Each run's table inputs come from
 * runTableInputsOf, as in runLimitStateCheckOf, so the design soil and actions reported match the
 * drainage the run's cells were computed on.
 */
#include "project/limit_state/run_design_values.h"

#include <algorithm>

#include "engine/limit_state/design_action.h"
#include "engine/limit_state/design_soil.h"
#include "project/limit_state/check_settings.h"
#include "project/limit_state/project_check.h"

namespace terval {

std::vector<RunDesignValues> runDesignValuesOf(const LimitStateInputs& check,
                                               const SweepInputs& inputs,
                                               const std::array<SoilLayer, kMaxLayers>& layers) {
    std::vector<RunDesignValues> out;
    if (!chosenCombination(check)) return out;
    // The clamp keeps a layer count of 0 at one design layer and stops an oversized count from
    // reading past the layer array.
    const int count = std::clamp(inputs.LayerCount, 1, kMaxLayers);
    const bool named = chosenCondition(check).has_value();
    for (const LimitStateSettings& run : limitStateRunsOf(check, inputs.Check)) {
        const SweepInputs table = runTableInputsOf(inputs, layers, run, named);
        RunDesignValues v;
        v.settings = run;
        v.layerCount = count;
        v.soil = designLayers(table.Layers, count, run.factors, table.Check);
        // A run without an actions table keeps v.actions and v.ed as RunDesignValues initialises
        // them.
        if (run.actions) {
            v.actions = designActionsOf(*run.actions, run, 0, actionsPerMetre(inputs.Method));
            v.ed = designAction(*run.actions, run);
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace terval
