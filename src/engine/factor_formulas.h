#pragma once

#include "model/cell_factors.h"
#include "model/method_code.h"
#include "model/option_selections.h"

// The factors and the Qamm formula of one cell, as pure functions of plain values: the sweep
// reaches them through ComputeFactors, the benchmark and the tests call them directly.
namespace terval {

// What the factors of one cell depend on.
struct CellConditions {
    MethodCode method = MethodCode::TerzaghiStrip;
    Drainage check = Drainage::Drained;
    LoadOption load = LoadOption::Vertical;
    double phi = 0;       // AvgPhi, degrees
    double cohesion = 0;  // AvgCohesion, t/m2
    float widthB = 0;     // B′, the reduced width, m
    float lengthL = 0;    // L′, the reduced length, m
    float depthD = 0;     // m
    double eccentricityB = 0;
    float loadAngle = 0;  // θ, Meyerhof
    double loadVertical = 0, loadHorizontal = 0;
    float slopeAngle = 0, baseTiltAngle = 0;
};

// Sets the factors the method and check use; the others keep what `f` held. Returns false when a
// factor has no finite value (a friction angle at a pole of a formula, or an exponential beyond
// the double range): that factor is then set to 0 and the cell has no Qamm.
bool computeCellFactors(const CellConditions& in, CellFactors& f);

// The formula's three terms: cohesion, overburden and self-weight (0 where the formula has none).
struct FormulaTerms {
    double cohesion = 0;
    double overburden = 0;
    double selfWeight = 0;
};

// The terms of the formula of the method and check (c, γ, q averaged for the cell, B′ the reduced
// width).
FormulaTerms qlimTerms(MethodCode method, Drainage check, double cohesion, double gamma,
                       double overburden, float widthB, const CellFactors& f);

// Qlim, the sum of the terms. The undrained formulas have two: adding a third 0 would turn a -0
// into 0.
inline double qlimOf(const FormulaTerms& t, Drainage check) {
    if (check == Drainage::Drained) return t.cohesion + t.overburden + t.selfWeight;
    return t.cohesion + t.overburden;
}

// Qamm × Fs = Qlim.
double qammTimesSafetyFactor(MethodCode method, Drainage check, double cohesion, double gamma,
                             double overburden, float widthB, const CellFactors& f);

}  // namespace terval
