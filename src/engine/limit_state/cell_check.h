#pragma once

#include <optional>
#include <span>

#include "engine/factor_formulas.h"
#include "engine/limit_state/design_action.h"
#include "engine/limit_state/design_soil.h"
#include "engine/limit_state/kinematic_factors.h"
#include "model/footing_plan.h"
#include "model/limit_state_combinations.h"
#include "model/limit_state_result.h"
#include "model/limit_state_sliding.h"
#include "model/option_selections.h"

// The limit-state check of one cell of the B x D table: bearing, sliding and eccentricity. Pure
// functions: the check's sweep supplies qlim's three terms computed on the design soil under the
// cell's own design load, without the safety factor.
namespace terval {

// What one cell's check needs besides the combination.
struct LimitStateCellInputs {
    FootingPlan footing;  // B, L and the method's plan (method_table.h)
    Drainage check = Drainage::Drained;
    std::optional<FormulaTerms> terms;         // the terms on design soil; none: no value
    double designPhi = 0;                      // the cell's averaged design angle, degrees
    float reducedWidth = 0;                    // B′ = B − 2 eB, m
    float reducedLength = 0;                   // L′ = L − 2 eL, m
    std::optional<CellDesignActions> actions;  // none: no actions, or no resultant
    bool actionsGiven = false;
    std::optional<double> ed;          // the rows' design vertical action
    double baseFriction = 0;           // δd of the layer at the base, degrees (baseFrictionOf)
    double baseUndrainedStrength = 0;  // cu,d of the layer at the base, kPa
    // Hd beyond the method's undrained bound A′ cu (method_table.h): no terms, and the cell fails
    // bearing rather than having no value.
    bool beyondSlidingBound = false;
};

// qlim from the terms (scaled by the kinematic factors when kh > 0; with kh = 0 it is the sweep's
// single value to the bit), qRd = qlim × 9.80665 / γR, Rd = qRd × A′ and, with actions, the
// bearing utilisation Nd / Rd, the sliding resistance and the eccentricity limit.
LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in,
                                      const LimitStateSettings& settings);

// Sliding resistance (NTC 2018 §6.4.2.1 and Tab. 6.4.I; EN 1997-1 §6.5.3 eq. 6.3b and 6.4b):
// drained Nfav tan δd / γR,h, undrained A′ cu,d / γR,h, and with water or air at the interface at
// most 0.4 Nfav (§6.5.3 (12)), kN. A negative Nfav counts as 0.
double slidingResistance(Drainage check, double favourable, double baseFriction, double area,
                         double undrainedStrength, double gammaRSliding,
                         bool interfaceWater = false);

// δd, degrees, of the layer `layer` at the base whose design angle is `designPhi` (EN 1997-1
// §6.5.3 (10)): φ'd, φ'cv,d with tan φ'cv,d = tan φ'cv,k / γφ', or k φ'd.
double baseFrictionOf(const SlidingSettings& sliding, double designPhi, int layer, double gammaPhi);

// The index of the smallest width of a depth's row (cells by increasing width) that passes;
// nothing when none does or no actions were given.
std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row);

// Where the resultant leaves the base of the cell's footing; No without actions.
OutsideBase outsideBaseOf(const LimitStateCellInputs& in);

// Which of two runs' cells governs (DA1): the one with a verdict, the failing one, of two failing
// the one without a finite Nd / Rd (no resistance at all), else the more utilised (bearing or
// sliding); without actions the smaller Rd.
bool secondGoverns(const LimitStateCell& first, const LimitStateCell& second);

}  // namespace terval
