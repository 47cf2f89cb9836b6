#pragma once

#include "model/method_code.h"

// The area on which the design resistance acts (EN 1997-1 Annex D, effective foundation area).
namespace terval {

// The actions are per metre of footing (kN/m, and Rd in kN/m) for the strip only.
inline bool actionsPerMetre(MethodCode method) { return method == MethodCode::TerzaghiStrip; }

// Effective area A′, m2, on which qRd acts (per metre of footing for the strip): B′ × 1 for the
// strip, B′ × B for the square, the circle of diameter B less the segment cut off by eB for the
// circular footing, B′ × L′ otherwise. 0 when the eccentricity leaves nothing.
double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricityB);

}  // namespace terval
