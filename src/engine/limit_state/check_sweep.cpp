#include "engine/limit_state/check_sweep.h"

#include <algorithm>

#include "engine/sweep.h"

namespace terval {

namespace {

// Turns each cell of the design run into its limit-state values as soon as the sweep leaves it.
class LimitStateCells final : public CellListener {
  public:
    LimitStateCells(const SweepInputs& in, const LimitStateSettings& settings,
                    LimitStateResult& result)
        : in_(in), settings_(settings), result_(result) {}

    void cellReady(int, int, float) override {}

    void cellComputed(int k, int n, const CellSides& sides, const CellValues& cell) override {
        LimitStateCellInputs c;
        c.method = in_.Method;
        c.check = in_.Check;
        if (cell.hasValue) c.terms = cell.terms;
        c.designPhi = cell.soil.phi;
        c.widthB = sides.widthB;
        c.reducedWidth = sides.reducedWidthB;
        c.reducedLength = sides.reducedLengthL;
        c.eccentricityB = in_.EccentricityB;
        result_.cells[static_cast<size_t>(n) * result_.widths + k] =
            evaluateLimitStateCell(c, settings_);
    }

  private:
    const SweepInputs& in_;
    const LimitStateSettings& settings_;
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

void runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings,
                        LimitStateResult& result) {
    const SweepInputs design = limitStateInputsOf(base, settings.factors);
    const TableSize size = computeTableSize(design);
    result.widths = std::clamp(size.widths, 0, kMaxWidths);
    result.depths = std::clamp(size.depths, 0, kMaxDepths);
    result.ed = settings.actions ? designAction(*settings.actions, settings.factors) : std::nullopt;
    result.cells.assign(static_cast<size_t>(result.widths) * result.depths, LimitStateCell{});

    LimitStateCells cells(design, settings, result);
    RunSweep(design, result.design, &cells);

    result.smallestPassing.assign(static_cast<size_t>(result.depths), std::nullopt);
    for (int n = 0; n < result.depths; ++n)
        result.smallestPassing[n] = smallestPassingWidth(result.row(n));
}

LimitStateResult runLimitStateCheck(const SweepInputs& base, const LimitStateSettings& settings) {
    LimitStateResult result;
    runLimitStateCheck(base, settings, result);
    return result;
}

}  // namespace terval
