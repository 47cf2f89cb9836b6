/*
 * Computes the seismic reduction factors of the three bearing terms from kh and the design angle.
 * It then rebuilds qlim from the separate terms, each scaled by its factor.
 */
#include "engine/limit_state/kinematic_factors.h"

#include <cmath>

#include "common/number_math.h"
#include "engine/engine_math.h"
#include "engine/limit_state/check_math.h"

namespace terval {

using limit_state_math::kRadiansPerDegree;

KinematicFactors kinematicFactorsOf(double kh, double phi, Drainage check) {
    KinematicFactors z;
    // A kh of zero, a negative kh or NaN keeps all three factors at 1.
    if (!(kh > 0)) return z;
    z.cohesion = 1 - 0.32 * kh;
    if (check == Drainage::Undrained) return z;
    const double tanPhi = std::tan(phi * kRadiansPerDegree);
    // kh ≥ tan φ leaves the wedge no frictional resistance; the negative base has no real power.
    const double zq = tanPhi > kh ? std::pow(1 - kh / tanPhi, 0.35) : 0.0;
    z.overburden = zq;
    z.selfWeight = zq;
    return z;
}

std::optional<float> factoredQlim(const FormulaTerms& terms, const KinematicFactors& z) {
    const double value = z.cohesion * terms.cohesion + z.overburden * terms.overburden +
                         z.selfWeight * terms.selfWeight;
    if (!engine::fitsSingle(value)) return std::nullopt;
    return single(value);
}

}  // namespace terval
