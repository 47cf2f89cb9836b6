/*
 * Runs the sweep again on design soil with a safety factor of 1. A listener turns each computed
 * cell into a limit-state verdict and writes it straight into the result. After the sweep, each
 * depth row gets its smallest passing width. The cell vector has to be sized before the sweep,
 * because the listener writes into it by index.
 */
#include "engine/limit_state_sweep.h"

#include <algorithm>

#include "engine/sweep.h"

namespace terval {

namespace {

// Turns each cell of the design run into its limit-state values as soon as the sweep leaves it.
class LimitStateCells final : public CellListener {
  public:
    LimitStateCells(const SweepInputs& in, const LimitStateCheck& check, LimitStateResult& result)
        : in_(in), check_(check), result_(result) {}

    // The verdict waits for cellComputed, which carries the terms and the sides.
    void cellReady(int, int, float) override {}

    void cellComputed(int k, int n, const CellSides& sides, const CellValues& cell) override {
        LimitStateCellInputs c;
        c.method = in_.Method;
        c.check = in_.Check;
        // Terms are copied only from a cell with a value; otherwise c keeps its default terms.
        if (cell.hasValue) c.terms = cell.terms;
        c.designPhi = cell.soil.phi;
        c.widthB = sides.widthB;
        c.reducedWidth = sides.reducedWidthB;
        c.reducedLength = sides.reducedLengthL;
        c.eccentricityB = in_.EccentricityB;
        // Row-major index n·widths + k. For example, with 10 widths, cell (3, 2) goes to slot 23.
        result_.cells[static_cast<size_t>(n) * result_.widths + k] =
            evaluateLimitStateCell(c, check_);
    }

  private:
    const SweepInputs& in_;
    const LimitStateCheck& check_;
    LimitStateResult& result_;
};

}  // namespace

SweepInputs limitStateInputsOf(const SweepInputs& base, const PartialFactors& factors) {
    SweepInputs design = base;
    design.Layers = designLayers(base.Layers, base.LayerCount, factors, base.Check);
    // Fs = 1: the cell's value is the formula's, and a cell has a value when that fits a single.
    design.SafetyFactorX10 = 10;
    return design;
}

void runLimitStateCheck(const SweepInputs& base, const LimitStateCheck& check,
                        LimitStateResult& result) {
    const SweepInputs design = limitStateInputsOf(base, check.factors);
    const TableSize size = computeTableSize(design);
    // Clamped to the grid limits, so the cell vector never grows beyond kMaxWidths × kMaxDepths.
    result.widths = std::clamp(size.widths, 0, kMaxWidths);
    result.depths = std::clamp(size.depths, 0, kMaxDepths);
    result.ed = check.actions ? designAction(*check.actions, check.factors) : std::nullopt;
    // Every cell starts as a default LimitStateCell, which is what remains in any cell the sweep
    // does not report.
    result.cells.assign(static_cast<size_t>(result.widths) * result.depths, LimitStateCell{});

    LimitStateCells cells(design, check, result);
    RunSweep(design, result.design, &cells);

    result.smallestPassing.assign(static_cast<size_t>(result.depths), std::nullopt);
    // Runs after RunSweep, because it reads the verdicts the listener has written.
    for (int n = 0; n < result.depths; ++n)
        result.smallestPassing[n] = smallestPassingWidth(result.row(n));
}

LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateCheck& check) {
    LimitStateResult result;
    runLimitStateCheck(base, check, result);
    return result;
}

}  // namespace terval
