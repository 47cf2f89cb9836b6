#pragma once

#include <optional>

#include "engine/limit_state/combinations.h"

// The design action of the check (NTC 2018 eq. 2.5.1 without the accompanying variables).
namespace terval {

// Characteristic vertical actions as typed, kN (kN/m for the strip).
struct CharacteristicActions {
    double permanentStructural = 0;     // G1k
    double permanentNonStructural = 0;  // G2k
    double variable = 0;                // Qk
};

// Ed = γG1 G1k + γG2 G2k + γQ Qk, kN; nothing when it has no finite value.
std::optional<double> designAction(const CharacteristicActions& actions,
                                   const PartialFactors& factors);

}  // namespace terval
