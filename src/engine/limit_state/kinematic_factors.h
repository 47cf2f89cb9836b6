#pragma once

#include <optional>

#include "engine/factor_formulas.h"
#include "model/option_selections.h"

// The kinematic factors of the seismic check (NTC 2018 chapter 7.11, after Paolucci and Pecker),
// one per term of the bearing formula.
namespace terval {

struct KinematicFactors {
    double cohesion = 1;    // zc
    double overburden = 1;  // zq
    double selfWeight = 1;  // zγ
};

// zq = zγ = (1 − kh / tan φ)^0.35, 0 when kh ≥ tan φ; zc = 1 − 0.32 kh. In the undrained check
// (φ = 0) zq = zγ = 1. φ is the cell's averaged design angle, degrees. kh = 0 gives 1, 1, 1.
KinematicFactors kinematicFactorsOf(double kh, double phi, Drainage check);

// qlim with each term scaled by its factor, as a single the way the sweep stores its cells;
// nothing when the value does not fit a single.
std::optional<float> factoredQlim(const FormulaTerms& terms, const KinematicFactors& z);

}  // namespace terval
