#pragma once

#include "model/limit_state_settings.h"
#include "model/method_code.h"

// The area on which the design resistance acts (EN 1997-1 Annex D, effective foundation area).
namespace terval {

// Effective area A′, m2, on which qRd acts (per metre of footing for the strip): B′ × 1 for the
// strip, B′ × B for the square, the circle of diameter B less the segment cut off by eB for the
// circular footing, B′ × L′ otherwise. 0 when the eccentricity leaves nothing.
double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricityB);

}  // namespace terval
