#pragma once

#include <optional>
#include <span>

#include "engine/factor_formulas.h"
#include "engine/limit_state/design_action.h"
#include "engine/limit_state/design_soil.h"
#include "engine/limit_state/effective_area.h"
#include "engine/limit_state/kinematic_factors.h"
#include "model/limit_state_combinations.h"
#include "model/limit_state_result.h"
#include "model/method_code.h"
#include "model/option_selections.h"

// The limit-state check of one cell of the B x D table: resistance, action and utilisation. Pure
// functions: the sweep supplies qlim's three terms computed on the design soil without the safety
// factor.
namespace terval {

// What one cell's check needs besides the combination.
struct LimitStateCellInputs {
    MethodCode method = MethodCode::TerzaghiStrip;
    Drainage check = Drainage::Drained;
    std::optional<FormulaTerms> terms;  // the sweep's terms on design soil; none: no value
    double designPhi = 0;               // the cell's averaged design angle, degrees
    float widthB = 0;                   // B, m
    float reducedWidth = 0;             // B′ = B − 2 eB, m, as the sweep has it
    float reducedLength = 0;            // L′ = L − 2 eL, m, as the sweep has it
    double eccentricityB = 0;           // m
};

// qlim from the terms (scaled by the kinematic factors when kh > 0; with kh = 0 it is the sweep's
// single value to the bit), qRd = qlim × 9.80665 / γR, Rd = qRd × A′, and, with actions, Ed, the
// utilisation and the verdict.
LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in,
                                      const LimitStateSettings& settings);

// The index of the smallest width of a depth's row (cells by increasing width) that passes;
// nothing when none does or no actions were given.
std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row);

}  // namespace terval
