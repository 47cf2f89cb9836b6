#include "project/limit_state/check_settings.h"

#include <algorithm>
#include <span>

#include "model/partial_factors.h"
#include "project/limit_state/entry_rules.h"

namespace terval {

namespace {

// The value of a box already accepted; an empty box is 0 (an action or kh not given), but for γf
// and ψ2, whose 0 would drop the footing's weight or ψ2 Q out of Nd (unsafe): an empty one is its
// default, as a new project starts (20 kN/m3, 0.3).
double valueOf(const LimitStateInputs& in, LimitStateBox box) {
    static const LimitStateInputs kStart;
    const bool defaulted = box == LimitStateBox::FootingUnitWeight || box == LimitStateBox::Psi2;
    const std::string& text = in.text(box).empty() && defaulted ? kStart.text(box) : in.text(box);
    return limit_state_entry::readPointNumber(text).value_or(0.0);
}

}  // namespace

std::optional<LimitStateCombination> chosenCombination(const LimitStateInputs& inputs) {
    if (inputs.combination.empty()) return std::nullopt;
    return combinationByName(inputs.combination);
}

bool hasActions(const LimitStateInputs& inputs) {
    return std::any_of(inputs.actions.begin(), inputs.actions.end(),
                       [](const std::string& t) { return !t.empty(); });
}

CharacteristicActions characteristicActionsOf(const LimitStateInputs& in) {
    CharacteristicActions actions;
    for (int r = 0; r < kActionRows; ++r) {
        for (int c = 0; c < kActionComponents; ++c) {
            const std::string& text = in.actions[r * kActionComponents + c];
            actions.rows[r].of[c] = limit_state_entry::readPointNumber(text).value_or(0.0);
        }
    }
    return actions;
}

SlidingSettings slidingSettingsOf(const LimitStateInputs& in) {
    SlidingSettings s;
    s.friction = in.friction;
    s.fraction = limit_state_entry::readPointNumber(in.frictionFraction).value_or(1.0);
    for (size_t i = 0; i < in.criticalAngles.size(); ++i)
        s.criticalAngle[i] = limit_state_entry::readPointNumber(in.criticalAngles[i]).value_or(0.0);
    s.interfaceWater = in.interfaceWater;
    return s;
}

std::optional<CheckCondition> chosenCondition(const LimitStateInputs& inputs) {
    return conditionByName(inputs.condition);
}

bool hasSeismicData(const LimitStateInputs& in) {
    if (valueOf(in, LimitStateBox::SeismicCoefficient) > 0) return true;
    for (int c = 0; c < kActionComponents; ++c)
        if (!in.action({ActionRow::Seismic, static_cast<ActionComponent>(c)}).empty()) return true;
    return false;
}

std::vector<LimitStateCombination> combinationsRunOf(const LimitStateInputs& in) {
    const LimitStateCombination chosen =
        chosenCombination(in).value_or(LimitStateCombination::Ntc2018);
    const std::span<const LimitStateCombination> own = combinationRuns(chosen);
    std::vector<LimitStateCombination> runs(own.begin(), own.end());
    // A check that names its conditions is the whole verification: with seismic data, NTC's
    // static combination goes with the seismic one.
    if (chosenCondition(in) && hasSeismicData(in))
        if (const std::optional<LimitStateCombination> seismic = seismicCompanionOf(chosen))
            runs.push_back(*seismic);
    return runs;
}

std::vector<Drainage> conditionsRunOf(const LimitStateInputs& in, Drainage table) {
    const std::optional<CheckCondition> chosen = chosenCondition(in);
    if (!chosen) return {table};
    const ConditionInfo& info = conditionInfoOf(*chosen);
    std::vector<Drainage> out;
    if (info.drained) out.push_back(Drainage::Drained);
    if (info.undrained) out.push_back(Drainage::Undrained);
    return out;
}

std::vector<LimitStateSettings> limitStateRunsOf(const LimitStateInputs& in, Drainage table) {
    PartialFactors typed;
    for (const PartialFactorInfo& factor : partialFactorTable())
        typed.*factor.member = valueOf(in, factor.box);
    LimitStateSettings shared;
    if (hasActions(in)) shared.actions = characteristicActionsOf(in);
    shared.footingUnitWeight = valueOf(in, LimitStateBox::FootingUnitWeight);
    shared.psi2 = valueOf(in, LimitStateBox::Psi2);
    shared.along = in.along;
    shared.sliding = slidingSettingsOf(in);
    const double kh = valueOf(in, LimitStateBox::SeismicCoefficient);
    std::vector<LimitStateSettings> runs;
    const bool named = chosenCondition(in).has_value();
    for (const Drainage condition : conditionsRunOf(in, table)) {
        for (const LimitStateCombination c : combinationsRunOf(in)) {
            LimitStateSettings run = limitStateSettingsOf(c, typed, kh, shared);
            run.totalOverburden = named && condition == Drainage::Undrained;
            run.key.combination = c;
            run.key.condition = condition;
            runs.push_back(run);
        }
    }
    return runs;
}

LimitStateSettings limitStateSettingsOf(const LimitStateInputs& in) {
    return limitStateRunsOf(in, Drainage::Drained).front();
}

bool limitStateHasValue(const LimitStateResult& result, bool withActions) {
    const auto any = [&](auto has) {
        return std::any_of(result.cells.begin(), result.cells.end(), has);
    };
    // With actions, a verdict is the answer: a table of cells that all fail, without a finite
    // Nd / Rd anywhere (every resultant beyond B/2, kh ≥ tan φ'd everywhere), is one.
    if (withActions)
        return any([](const LimitStateCell& c) { return c.verdict != Verdict::NoValue; });
    return any([](const LimitStateCell& c) { return c.qRd.has_value(); });
}

}  // namespace terval
