#pragma once

#include "engine/averaging.h"
#include "engine/factor_formulas.h"
#include "engine/overburden.h"
#include "model/sweep_inputs.h"

namespace terval {

// Everything one cell of the table computes.
struct CellValues {
    SoilAverages soil;      // the soil averaged over the cell's zone
    FormulaTerms terms;     // the formula's terms, before the safety factor
    double qlim = 0;        // Qlim = Qamm × Fs, t/m2, unrounded
    bool hasValue = false;  // false when the formula has no value a single can hold
    float qamm = 0;         // single(Qlim / Fs), before the two-decimal rounding
};

// The sides of one cell, m: the nominal width of its column, and B′ and L′ as the sweep reduced
// them by the eccentricities.
struct CellSides {
    float widthB = 0;
    float reducedWidthB = 0;
    float reducedLengthL = 0;
};

// One cell at depth D with the reduced sides B′ and L′, the overburden of its depth already known.
// `factors` holds what the previous cell left: the method sets the factors it uses.
void computeCell(const SweepInputs& inputs, const OverburdenAtDepth& atDepth, float depthD,
                 float reducedWidthB, float reducedLengthL, CellFactors& factors, CellValues& cell);

// The cell of nominal width B and depth D on its own, as the sweep computes it when B and D are
// the values it reached (SweepResult::WidthsB and DepthsD).
CellValues computeCellAt(const SweepInputs& inputs, float widthB, float depthD,
                         CellFactors& factors);

}  // namespace terval
