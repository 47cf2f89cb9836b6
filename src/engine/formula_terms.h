#pragma once

#include "engine/cell_factors.h"

namespace terval {

// The three terms of a method's bearing formula, t/m2, without the safety factor, so that the
// seismic check can scale each by its kinematic factor. The undrained formulas have no self-weight
// term; in the additive undrained form of Brinch Hansen and Vesic the cohesion term is
// 5.14 c (1 + Sc + Dc − Ic − Bc − Gc) and the overburden term q.
struct FormulaTerms {
    double cohesion = 0;
    double overburden = 0;
    double selfWeight = 0;

    // Summed in the formula's order: equal to QammTimesSafetyFactor to the bit.
    double sum() const { return cohesion + overburden + selfWeight; }
};

// Same arguments as QammTimesSafetyFactor.
FormulaTerms FormulaTermsOf(MethodCode method, CheckKind check, double cohesion, double gamma,
                            double overburden, float widthB, const CellFactors& f);

}  // namespace terval
