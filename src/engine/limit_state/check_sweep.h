#pragma once

#include <span>

#include "engine/limit_state/cell_check.h"
#include "engine/sweep_cell.h"
#include "model/limit_state_result.h"
#include "model/sweep_inputs.h"
#include "model/worked_footing.h"

// The limit-state check over the whole B x D table: every cell computed again on the design soil,
// without the safety factor, under its own design actions (the footing's weight grows with B and
// D), and turned into bearing, sliding and eccentricity verdicts.
namespace terval {

// The inputs of the design run: the layers as design soil and a safety factor of 1.
SweepInputs limitStateInputsOf(const SweepInputs& base, const PartialFactors& factors);

// The check of `base` (the Qamm table's inputs; its widths and depths, not its load) for the runs
// of one choice: one combination, or the two of DA1, where each cell keeps the governing run.
void runLimitStateCheck(const SweepInputs& base, std::span<const LimitStateSettings> runs,
                        LimitStateResult& result);
LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings);

// The cell (k, n) of the table, with the settings of the run that governs it; nothing outside the
// table.
std::optional<WorkedFooting> workedLimitStateCell(const SweepInputs& base,
                                                  const LimitStateSettings& settings, int k, int n);

}  // namespace terval
