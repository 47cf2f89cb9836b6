#pragma once

// Inputs the check's tests share.

#include "model/limit_state_actions.h"
#include "model/limit_state_combinations.h"

namespace terval::testing {

// Characteristic actions with N only: G1, G2, Q.
inline CharacteristicActions verticals(double g1, double g2, double q) {
    CharacteristicActions a;
    a[ActionRow::PermanentStructural][ActionComponent::Vertical] = g1;
    a[ActionRow::PermanentNonStructural][ActionComponent::Vertical] = g2;
    a[ActionRow::Variable][ActionComponent::Vertical] = q;
    return a;
}

inline const PartialFactors& factorsOf(LimitStateCombination c) {
    return combinationInfoOf(c).factors;
}

}  // namespace terval::testing
