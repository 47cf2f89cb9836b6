#pragma once

#include <optional>

#include "model/footing_plan.h"
#include "model/limit_state_actions.h"
#include "model/limit_state_combinations.h"
#include "model/limit_state_sliding.h"
#include "model/limit_state_runs.h"
#include "model/method_table.h"

// What a limit-state check is run with: the combination's factors, kh, the actions and what turns
// them into the design actions of each cell.
namespace terval {

// The actions are per metre of footing (kN/m, and Rd in kN/m) for the strip only.
inline bool actionsPerMetre(MethodCode method) { return perMetre(planShapeOf(method)); }

inline constexpr double kDefaultPsi2 = 0.3;  // ψ2 of ordinary floors

// The settings of one combination's run: what every cell shares.
struct LimitStateSettings {
    PartialFactors factors;
    double kh = 0;         // horizontal seismic coefficient; 0 outside the seismic combination
    bool seismic = false;  // the seismic combination: no factors on actions, ψ2 Q and E
    double psi2 = kDefaultPsi2;
    double footingUnitWeight = kDefaultFootingUnitWeight;  // γf, kN/m3 of footing and backfill
    HorizontalAlong along = HorizontalAlong::B;
    std::optional<CharacteristicActions> actions;
    SlidingSettings sliding;
    // The overburden at the base: total in a check's short-term condition (EN 1997-1 D.3), else
    // effective, as the Qamm table's.
    bool totalOverburden = false;
    RunKey key;  // the run these settings make
};

// The settings of a single combination: its factors (the typed ones for Custom), and kh only where
// the combination is seismic, so a kh left in a hidden box never scales an ordinary check. The
// rest is taken from `shared`.
inline LimitStateSettings limitStateSettingsOf(LimitStateCombination combination,
                                               const PartialFactors& typed, double kh,
                                               LimitStateSettings shared) {
    const bool seismic = combinationInfoOf(combination).seismic;
    shared.factors = factorsInUse(combination, typed);
    shared.kh = seismic ? kh : 0.0;
    shared.seismic = seismic;
    return shared;
}

}  // namespace terval
