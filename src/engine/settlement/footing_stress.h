#pragma once

#include "model/footing_plan.h"

// The stress and the elastic settlement factors under the centre of a flexible footing carrying a
// uniform pressure on an elastic half-space (Boussinesq; Steinbrenner). Depths z and h are below
// the base, m; stresses are per unit pressure.
namespace terval::settlement {

// Δσz / q under the centre at depth z ≥ 0 (1 at the base).
double stressRatio(const FootingPlan& f, double z);

// A primitive of stressRatio in z, m: ∫ Δσz/q dz between two depths is the difference of its
// values there. Exact, so the oedometric settlement carries no integration error.
double stressIntegral(const FootingPlan& f, double z);

// Steinbrenner's factors at the corner of an a x b quarter over a layer from the base to depth h.
struct SteinbrennerFactors {
    double f1 = 0, f2 = 0;
};
SteinbrennerFactors steinbrennerFactors(double a, double b, double h);

}  // namespace terval::settlement
