#pragma once

#include "model/limit_state_settings.h"
#include "model/method_code.h"

// The area on which the design resistance acts (EN 1997-1 Annex D, effective foundation area).
namespace terval {

// Effective area A′, m2, on which qRd acts (per metre of footing for the strip): B′ × 1 for the
// strip, the area of the circle of diameter B that the load at eccentricity e (the resultant of
// eB and eL) sees as centred (twice the segment beyond the chord at e) for the circular footing,
// B′ × L′ otherwise (L′ = B − 2 eL for the square). 0 when the eccentricity leaves nothing.
double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricity);

}  // namespace terval
