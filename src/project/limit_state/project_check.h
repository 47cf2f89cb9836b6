#pragma once

#include <vector>

#include "engine/limit_state/check_sweep.h"
#include "model/project_state.h"
#include "project/limit_state/check_settings.h"

// The limit-state check of a project as its boxes describe it: one reading of the box texts for
// the window, the printed page and terval-batch, so that they all show the same numbers.
namespace terval {

// Why the check cannot run with these inputs on this method's table of `layerCount` layers; null
// when it can. A custom factor that is not a number above zero (its box was emptied), a
// horizontal design action (the seismic footing's inertia included) with a method that takes no
// inclination (Terzaghi's), or a δd without its k or a layer's φ'cv.
const char* limitStateCheckRefusal(const LimitStateInputs& inputs, MethodCode method,
                                   int layerCount);

// The check of `base`, the inputs of the project's last table of extent `extent`, into `result`,
// which keeps that extent, the combination and each run's design values; false, with `result`
// left as it may be, when limitStateCheckRefusal refuses or no combination is chosen.
bool runLimitStateCheckOf(const LimitStateInputs& inputs, const SweepInputs& base,
                          const GridExtent& extent, LimitStateResult& result);

// The check of the project's current table into `result`, as the project runs it. False, with
// `result` left as it may be, when there is nothing to show: no combination chosen, no table
// computed yet or one the grids cannot hold, or a refusal.
bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result);

// The chosen footing worked out, with the settings of the run that governs it.
std::optional<WorkedFooting> workedCellOf(const LimitStateInputs& inputs, const SweepInputs& base,
                                          const LimitStateResult& result, int k, int n);

}  // namespace terval
