#pragma once

#include "engine/sweep.h"
#include "model/project_state.h"
#include "project/sweep/state_inputs.h"

// The sweep of a project state, as the project model and the tests run it.
namespace terval {

// The sweep of the state's inputs into the state's result. The state's water depth becomes the
// one the option gives, which the run used.
void RunSweep(ProjectState& state, CellListener* listener = nullptr);

}  // namespace terval
