#pragma once

#include <optional>

#include "model/limit_state_settings.h"

// The design action of the check (NTC 2018 eq. 2.5.1 without the accompanying variables).
namespace terval {

// Ed = γG1 G1k + γG2 G2k + γQ Qk, kN; nothing when it has no finite value.
std::optional<double> designAction(const CharacteristicActions& actions,
                                   const PartialFactors& factors);

}  // namespace terval
