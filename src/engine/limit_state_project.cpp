/*
 * Links the project's limit-state boxes to the engine. It reads the typed text into factors,
 * actions and kh, and resolves the chosen combination. When the project passes its checks, it runs
 * the check on the project's sweep inputs. It also maps a result cell to the mark shown in the
 * table.
 */
#include "engine/limit_state_project.h"

#include "engine/limit_state_entry.h"
#include "engine/sweep.h"

namespace terval {

namespace {

// The value of a box already accepted; an empty box is 0 (an action or kh not given).
double valueOf(const LimitStateInputs& in, LimitStateBox box) {
    // Anything for which readPointNumber returns no number reads as 0.
    return limit_state_entry::readPointNumber(in.text(box)).value_or(0.0);
}

}  // namespace

std::optional<LimitStateCombination> chosenCombination(const LimitStateInputs& inputs) {
    // An empty name is no choice; an unknown name also gives nothing, through combinationByName.
    if (inputs.combination.empty()) return std::nullopt;
    return combinationByName(inputs.combination);
}

bool hasActions(const LimitStateInputs& inputs) {
    // Only the three vertical action boxes count: kh alone, or only factor boxes, means no
    // actions.
    for (LimitStateBox box : {LimitStateBox::PermanentStructural,
                              LimitStateBox::PermanentNonStructural, LimitStateBox::Variable})
        if (!inputs.text(box).empty()) return true;
    return false;
}

LimitStateCheck limitStateCheckOf(const LimitStateInputs& in) {
    PartialFactors typed;
    typed.gammaG1 = valueOf(in, LimitStateBox::FactorG1);
    typed.gammaG2 = valueOf(in, LimitStateBox::FactorG2);
    typed.gammaQ = valueOf(in, LimitStateBox::FactorQ);
    typed.gammaPhi = valueOf(in, LimitStateBox::FactorPhi);
    typed.gammaCohesion = valueOf(in, LimitStateBox::FactorCohesion);
    typed.gammaUndrained = valueOf(in, LimitStateBox::FactorUndrained);
    typed.gammaR = valueOf(in, LimitStateBox::FactorR);
    std::optional<CharacteristicActions> actions;
    // When one action box is filled and the others are empty, the empty ones count as 0.
    if (hasActions(in)) {
        actions = CharacteristicActions{valueOf(in, LimitStateBox::PermanentStructural),
                                        valueOf(in, LimitStateBox::PermanentNonStructural),
                                        valueOf(in, LimitStateBox::Variable)};
    }
    // A missing combination falls back to Ntc2018 here, but runProjectLimitStateCheck refuses such
    // a state before running.
    return limitStateCheckOf(chosenCombination(in).value_or(LimitStateCombination::Ntc2018), typed,
                             valueOf(in, LimitStateBox::SeismicCoefficient), actions);
}

CellMark cellMarkOf(const LimitStateResult& result, int k, int n) {
    if (k < 0 || n < 0 || k >= result.widths || n >= result.depths) return CellMark::None;
    switch (result.cell(k, n).verdict) {
        case Verdict::NoValue:
            return CellMark::None;
        case Verdict::Fails:
            return CellMark::Fails;
        case Verdict::Passes:
            break;
    }
    // smallestPassing[n] holds the width index of the row's smallest passing cell, so only that
    // one cell per row is singled out.
    return result.smallestPassing[n] == k ? CellMark::SmallestPassing : CellMark::Passes;
}

bool runProjectLimitStateCheck(const ProjectState& state, LimitStateResult& result) {
    const LimitStateCheck check = limitStateCheckOf(state.LimitState);
    // If any condition fails, result is left untouched and false is returned.
    if (!chosenCombination(state.LimitState) || !tableFitsGrids(computeTableSize(state)) ||
        state.Result.GridRows <= 0 || limit_state_entry::factorsProblem(check.factors))
        return false;
    runLimitStateCheck(sweepInputsOf(state), check, result);
    return true;
}

}  // namespace terval
