#pragma once

#include "engine/limit_state/cell_check.h"
#include "model/limit_state_result.h"
#include "model/sweep_inputs.h"

// The limit-state check over the whole B x D table: the sweep of the Qamm table run again on the
// design soil without the safety factor, each cell turned into resistance, action and verdict.
namespace terval {

// The inputs of the design run: the layers as design soil and a safety factor of 1.
SweepInputs limitStateInputsOf(const SweepInputs& base, const PartialFactors& factors);

// The check of `base` (the Qamm table's inputs) for a combination's factors, kh and actions.
void runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings,
                        LimitStateResult& result);
LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings);

}  // namespace terval
