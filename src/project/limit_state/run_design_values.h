#pragma once

#include <vector>

#include "model/limit_state_run_values.h"
#include "model/project_state.h"

namespace terval {

// One entry per run of the chosen combination (two for EC7 - DA1), on the state's layers and
// drainage; empty without a combination.
std::vector<RunDesignValues> runDesignValuesOf(const ProjectState& state);

}  // namespace terval
