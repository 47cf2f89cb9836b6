#pragma once

#include <vector>

#include "model/limit_state_inputs.h"
#include "model/limit_state_run_values.h"
#include "model/sweep_inputs.h"

namespace terval {

// One entry per run of the chosen combination (two for EC7 - DA1), on the layers and drainage of
// the table's inputs `base`; empty without a combination. The project keeps them with the check's
// result.
std::vector<RunDesignValues> runDesignValuesOf(const LimitStateInputs& check,
                                               const SweepInputs& base);

}  // namespace terval
