#pragma once

#include "common/number_math.h"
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

// The load of one cell as its factors read it: the main window's, the same for every cell of the
// Qamm table; the limit-state check gives each cell its own design load.
struct CellLoad {
    LoadOption load = LoadOption::Vertical;
    double eccentricityB = 0;             // m
    float loadAngle = 0;                  // θ from the vertical, degrees (Meyerhof)
    double vertical = 0, horizontal = 0;  // t
};

inline CellLoad cellLoadOf(const SweepInputs& in) {
    return {in.Load, in.EccentricityB, in.LoadAngle, in.LoadVertical, in.LoadHorizontal};
}

// The width after `width` in a row of the table: back from B′ by the eccentricity, then one step
// on, in single precision as the tables were made.
inline float reducedWidthOf(float width, double eccentricityB) {
    return single(width - 2 * eccentricityB);
}
inline float nextWidthOf(float reducedWidth, double eccentricityB, float step) {
    return single(reducedWidth + 2 * eccentricityB + step);
}

// One cell at depth D with the reduced sides B′ and L′ under `load`, the overburden of its depth
// already known. `factors` holds what the previous cell left: the method sets the factors it uses.
void computeCell(const SweepInputs& inputs, const CellLoad& load, const OverburdenAtDepth& atDepth,
                 float depthD, float reducedWidthB, float reducedLengthL, CellFactors& factors,
                 CellValues& cell);

// The cell of nominal width B and depth D on its own, as the sweep computes it when B and D are
// the values it reached (SweepResult::WidthsB and DepthsD).
CellValues computeCellAt(const SweepInputs& inputs, float widthB, float depthD,
                         CellFactors& factors);

}  // namespace terval
