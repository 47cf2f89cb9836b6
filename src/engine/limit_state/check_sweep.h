#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/limit_state/cell_check.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"

// The limit-state check over the whole B x D table: the sweep of the Qamm table run again on the
// design soil without the safety factor, each cell turned into resistance, action and verdict.
namespace terval {

struct LimitStateResult {
    int widths = 0, depths = 0;  // as the Qamm table computes them
    std::optional<double> ed;    // Ed, kN (kN/m for the strip), with actions
    // Cells by depth, then by increasing width: cell(k, n) = cells[n * widths + k].
    std::vector<LimitStateCell> cells;
    // Per depth, the index of the smallest width that passes.
    std::vector<std::optional<int>> smallestPassing;
    // The sweep on the design soil; kept so that a run on the same result allocates nothing.
    SweepResult design;

    const LimitStateCell& cell(int k, int n) const {
        return cells[static_cast<size_t>(n) * widths + k];
    }
    std::span<const LimitStateCell> row(int n) const {
        return {cells.data() + static_cast<size_t>(n) * widths, static_cast<size_t>(widths)};
    }
};

// The inputs of the design run: the layers as design soil and a safety factor of 1.
SweepInputs limitStateInputsOf(const SweepInputs& base, const PartialFactors& factors);

// The check of `base` (the Qamm table's inputs) for a combination's factors, kh and actions.
void runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings,
                        LimitStateResult& result);
LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings);

}  // namespace terval
