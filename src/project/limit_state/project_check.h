#pragma once

#include "engine/limit_state/check_sweep.h"
#include "model/project_state.h"
#include "project/limit_state/check_settings.h"

// The limit-state check of a project as its boxes describe it: one reading of the box texts for
// the window, the printed page and terval-batch, so that they all show the same numbers.
namespace terval {

// The check of the project's current table into `result`. False, with `result` left as it may be,
// when there is nothing to show: no combination chosen, no table computed yet or one the grids
// cannot hold, or a custom factor that is not a number above zero.
bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result);

}  // namespace terval
