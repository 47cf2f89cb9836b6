/*
 * Gives the effective area on which the design resistance acts, with the shape chosen by the
 * bearing method. Any non-finite or non-positive result is returned as 0.
 */
#include "engine/limit_state/effective_area.h"

#include <cmath>

namespace terval {

double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricity) {
    const double bReduced = reducedWidth;
    double area = 0;
    switch (method) {
        case MethodCode::TerzaghiStrip:
            // The strip is taken per metre run, so the area is B′ in m2.
            area = bReduced * 1.0;
            break;
        case MethodCode::TerzaghiCircular: {
            const double r = static_cast<double>(widthB) / 2;
            const double e = std::fabs(eccentricity);
            // With e ≥ r no area remains. For r = 1 and e = 0 the formula gives 2·acos(0) = π, the
            // full circle.
            if (r > 0 && e < r)
                area = 2 * (r * r * std::acos(e / r) - e * std::sqrt(r * r - e * e));
            break;
        }
        case MethodCode::TerzaghiSquare:
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
        case MethodCode::Ec7AnnexD:
            if (reducedLength > 0) area = bReduced * static_cast<double>(reducedLength);
            break;
    }
    return std::isfinite(area) && area > 0 ? area : 0.0;
}

}  // namespace terval
