#include "project/limit_state/check_settings.h"

#include <algorithm>

#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"

namespace terval {

namespace {

// The value of a box already accepted; an empty box is 0 (an action or kh not given).
double valueOf(const LimitStateInputs& in, LimitStateBox box) {
    return limit_state_entry::readPointNumber(in.text(box)).value_or(0.0);
}

}  // namespace

std::optional<LimitStateCombination> chosenCombination(const LimitStateInputs& inputs) {
    if (inputs.combination.empty()) return std::nullopt;
    return combinationByName(inputs.combination);
}

bool hasActions(const LimitStateInputs& inputs) {
    for (LimitStateBox box : {LimitStateBox::PermanentStructural,
                              LimitStateBox::PermanentNonStructural, LimitStateBox::Variable})
        if (!inputs.text(box).empty()) return true;
    return false;
}

LimitStateSettings limitStateSettingsOf(const LimitStateInputs& in) {
    PartialFactors typed;
    for (const PartialFactorInfo& factor : partialFactorTable())
        typed.*factor.member = valueOf(in, factor.box);
    std::optional<CharacteristicActions> actions;
    if (hasActions(in)) {
        actions = CharacteristicActions{valueOf(in, LimitStateBox::PermanentStructural),
                                        valueOf(in, LimitStateBox::PermanentNonStructural),
                                        valueOf(in, LimitStateBox::Variable)};
    }
    return limitStateSettingsOf(chosenCombination(in).value_or(LimitStateCombination::Ntc2018),
                                typed, valueOf(in, LimitStateBox::SeismicCoefficient), actions);
}

bool limitStateHasValue(const LimitStateResult& result, bool withActions) {
    const auto any = [&](auto has) {
        return std::any_of(result.cells.begin(), result.cells.end(), has);
    };
    if (!any([](const LimitStateCell& c) { return c.qRd.has_value(); })) return false;
    return !withActions || any([](const LimitStateCell& c) { return c.utilisation.has_value(); });
}

}  // namespace terval
