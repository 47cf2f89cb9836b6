#pragma once

#include <optional>
#include <vector>

#include "model/limit_state_inputs.h"
#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"

// The settings of a project's limit-state check as its boxes describe them: one reading of the box
// texts for the window, the printed page and terval-batch, so that they all show the same numbers.
namespace terval {

// The combination the inputs name; nothing for no check (or a name no combination has).
std::optional<LimitStateCombination> chosenCombination(const LimitStateInputs& inputs);

// True when any cell of the actions table was typed; the others then count as 0.
bool hasActions(const LimitStateInputs& inputs);

// The actions table's values; an empty cell reads 0.
CharacteristicActions characteristicActionsOf(const LimitStateInputs& inputs);

// The sliding choices' values: k and each layer's φ'cv,k as read (an empty box reads 1 and 0;
// the check refuses to run on them, frictionRefusal).
SlidingSettings slidingSettingsOf(const LimitStateInputs& inputs);

// The drainage conditions the inputs name; nothing where they name none (files saved before the
// choice: the Qamm table's drainage alone).
std::optional<CheckCondition> chosenCondition(const LimitStateInputs& inputs);

// kh above 0, or a typed E row.
bool hasSeismicData(const LimitStateInputs& inputs);

// The combinations each condition runs: the choice's own (two for EC7 - DA1), and, where the
// inputs name their conditions and hold seismic data, the choice's seismic companion (NTC 2018's
// SLV).
std::vector<LimitStateCombination> combinationsRunOf(const LimitStateInputs& inputs);

// The drainage of each condition run, long term first; the Qamm table's (`table`) alone where
// the inputs name no condition.
std::vector<Drainage> conditionsRunOf(const LimitStateInputs& inputs, Drainage table);

// The settings of each run the boxes describe, condition by condition, combination by
// combination: the combination's factors (the typed ones for Custom), kh where the combination is
// seismic, the actions when any was typed, γf, ψ2, the horizontal's side, the overburden (total in
// a named short-term condition) and the run's key. An empty box reads 0; without a combination the
// factors are NTC 2018's. `table` is the Qamm table's drainage.
std::vector<LimitStateSettings> limitStateRunsOf(const LimitStateInputs& inputs, Drainage table);

// The first run's settings (of a drained table).
LimitStateSettings limitStateSettingsOf(const LimitStateInputs& inputs);

// Whether the check's tables show any value: with actions a verdict in some cell (failing ones
// count), without them a resistance in some cell.
bool limitStateHasValue(const LimitStateResult& result, bool withActions);

}  // namespace terval
