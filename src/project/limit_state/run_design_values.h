#pragma once

#include <array>
#include <vector>

#include "model/limit_state_inputs.h"
#include "model/limit_state_run_values.h"
#include "model/sweep_inputs.h"

namespace terval {

// One entry per run of the check (limitStateRunsOf), on the layers and drainage of the table's
// inputs `base`, or, where the inputs name their conditions, on the project's `layers` as each
// run's drainage reads them; empty without a combination. The project keeps them with the check's
// result.
std::vector<RunDesignValues> runDesignValuesOf(const LimitStateInputs& check,
                                               const SweepInputs& base,
                                               const std::array<SoilLayer, kMaxLayers>& layers);

}  // namespace terval
