#include "engine/limit_state/design_action.h"

#include <cmath>

#include "engine/limit_state/check_math.h"

namespace terval {

namespace {

using C = ActionComponent;
using R = ActionRow;

// The factors of the four rows on one component: the seismic combination leaves the actions
// unfactored, takes the quasi-permanent part ψ2 of the variable row and the seismic row in full.
struct RowFactors {
    double g1, g2, q, e;
};

RowFactors rowFactorsOf(const LimitStateSettings& s) {
    if (s.seismic) return {1.0, 1.0, s.psi2, 1.0};
    return {s.factors.gammaG1, s.factors.gammaG2, s.factors.gammaQ, 0.0};
}

double combined(const CharacteristicActions& a, const RowFactors& f, C c, double weightOnG1) {
    return f.g1 * (a[R::PermanentStructural][c] + weightOnG1) +
           f.g2 * a[R::PermanentNonStructural][c] + f.q * a[R::Variable][c] +
           f.e * a[R::Seismic][c];
}

bool allFinite(const CellDesignActions& d) {
    for (double v : {d.weight, d.uplift, d.inertia, d.vertical, d.horizontal, d.momentB, d.momentL,
                     d.favourable, d.eccentricityB, d.eccentricityL})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::optional<double> designAction(const CharacteristicActions& a, const LimitStateSettings& s) {
    return limit_state_math::finiteOrNothing(combined(a, rowFactorsOf(s), C::Vertical, 0));
}

std::optional<CellDesignActions> designActionsOf(const CharacteristicActions& a,
                                                 const LimitStateSettings& s, double weight,
                                                 bool perMetre, double uplift) {
    const RowFactors f = rowFactorsOf(s);
    CellDesignActions d;
    d.weight = weight;
    d.uplift = uplift;
    // The footing below the water table weighs less by the water it displaces: a permanent
    // action, on G1 with its weight.
    const double footing = weight - uplift;
    d.vertical = combined(a, f, C::Vertical, footing);
    // The footing's own inertia in the seismic combination (NTC 2018 §7.11.5.3.1): kh Wk acts
    // with the seismic action, which takes the unfavourable sense.
    d.inertia = s.seismic ? s.kh * weight : 0.0;
    d.horizontal = std::fabs(combined(a, f, C::Horizontal, 0)) + d.inertia;
    d.momentB = combined(a, f, C::MomentB, 0);
    d.momentL = perMetre ? 0.0 : combined(a, f, C::MomentL, 0);
    d.favourable = a[R::PermanentStructural][C::Vertical] + footing +
                   s.factors.gammaG2Favourable * a[R::PermanentNonStructural][C::Vertical];
    // No moment leaves the load centred whatever Nd; a moment without a vertical load has its
    // resultant at infinity. Signed: a moment of G against one of Q moves the resultant back.
    if ((d.momentB != 0 || d.momentL != 0) && !(d.vertical > 0)) {
        d.noResultant = true;
    } else {
        d.eccentricityB = d.momentB == 0 ? 0.0 : d.momentB / d.vertical;
        d.eccentricityL = d.momentL == 0 ? 0.0 : d.momentL / d.vertical;
    }
    if (!allFinite(d)) return std::nullopt;
    return d;
}

}  // namespace terval
