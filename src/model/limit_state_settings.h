#pragma once

#include <optional>

#include "model/limit_state_combinations.h"
#include "model/method_code.h"

// What a limit-state check is run with: the combination's factors, kh and the actions.
namespace terval {

// The actions are per metre of footing (kN/m, and Rd in kN/m) for the strip only.
inline bool actionsPerMetre(MethodCode method) { return method == MethodCode::TerzaghiStrip; }

// Characteristic vertical actions as typed, kN (kN/m for the strip).
struct CharacteristicActions {
    double permanentStructural = 0;     // G1k
    double permanentNonStructural = 0;  // G2k
    double variable = 0;                // Qk
};

// The settings of a check: what every cell shares.
struct LimitStateSettings {
    PartialFactors factors;
    double kh = 0;  // horizontal seismic coefficient; 0 outside the seismic combination
    std::optional<CharacteristicActions> actions;
};

// The settings of a combination: its factors (the typed ones for Custom), and kh only where the
// combination is seismic, so a kh left in a hidden box never scales an ordinary check.
inline LimitStateSettings limitStateSettingsOf(LimitStateCombination combination,
                                               const PartialFactors& typed, double kh,
                                               std::optional<CharacteristicActions> actions) {
    const bool seismic = combinationInfoOf(combination).seismic;
    return {factorsInUse(combination, typed), seismic ? kh : 0.0, actions};
}

}  // namespace terval
