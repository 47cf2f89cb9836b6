#include "project/limit_state/run_design_values.h"

#include <algorithm>

#include "engine/limit_state/design_action.h"
#include "engine/limit_state/design_soil.h"
#include "project/limit_state/check_settings.h"

namespace terval {

std::vector<RunDesignValues> runDesignValuesOf(const LimitStateInputs& check,
                                               const SweepInputs& inputs) {
    std::vector<RunDesignValues> out;
    if (!chosenCombination(check)) return out;
    const int layers = std::clamp(inputs.LayerCount, 1, kMaxLayers);
    for (const LimitStateSettings& run : limitStateRunsOf(check)) {
        RunDesignValues v;
        v.settings = run;
        v.layerCount = layers;
        v.soil = designLayers(inputs.Layers, layers, run.factors, inputs.Check);
        if (run.actions)
            v.actions = designActionsOf(*run.actions, run, 0, actionsPerMetre(inputs.Method));
        out.push_back(v);
    }
    return out;
}

}  // namespace terval
