#pragma once

#include "engine/factor_formulas.h"

// The branches of ComputeCellFactors, one per method family.
namespace terval::engine {

void terzaghiFactors(const CellConditions& in, CellFactors& f);
void meyerhofFactors(const CellConditions& in, CellFactors& f);
void hansenVesicFactors(const CellConditions& in, CellFactors& f);
// False when the cell has no value (an undrained horizontal load above A′ cu).
bool annexDFactors(const CellConditions& in, CellFactors& f);

// (Nq − 1) · tan(1.4 φr) of Terzaghi and Meyerhof. Past 1.4 φ = 90° the tangent turns negative and
// the formula has no value; Ny grows without bound towards that pole, so it is taken as infinite.
double nyByTangent(double nq, double phiR);

// The base 1 − coefficient · tan β of a ground-slope factor, never below 0. A slope of 90° has no
// finite tangent (in the older program's radians it even comes out hugely negative) and gives 0.
double slopeBase(double coefficient, float slopeDegrees);

// The sides a shape factor compares. Its formula is written for B′ ≤ L′, but a large eccentricity
// along L can leave L′ below B′, and the ratio must stay the shorter side over the longer.
struct ShapeSides {
    float shorter;
    float longer;
};
inline ShapeSides shapeSides(const CellConditions& in) {
    if (in.widthB <= in.lengthL) return {in.widthB, in.lengthL};
    return {in.lengthL, in.widthB};
}

}  // namespace terval::engine
