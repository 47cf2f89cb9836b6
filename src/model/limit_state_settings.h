#pragma once

#include <optional>

#include "model/limit_state_combinations.h"

// What a limit-state check is run with: the combination's factors, kh and the actions.
namespace terval {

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

}  // namespace terval
