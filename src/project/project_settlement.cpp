// The settlements (SLE): their entry rules and the run over the table of the last Calculate.
#include <algorithm>

#include "engine/settlement/settlement_sweep.h"
#include "project/limit_state/check_settings.h"
#include "project/project.h"
#include "project/project_scope.h"
#include "project/settlement/entry_rules.h"
#include "project/settlement/file_keys.h"

namespace terval {

// Takes the settlement window's typed texts and its service-pressure choice into the project
// state, and runs the settlements over the inputs and result table of the last Calculate. Each
// setter works under a ChangeScope and ends in recomputeSettlements. recomputeSettlements first
// clears the previous settings and refusal, then either records a refusal (its message and, for a
// refused box, its place) or runs the sweep and keeps the settings. settlementResult and
// settlementSettings return null until a run has kept its settings, and loading file keys drops
// those settings again.
bool Project::setSettlementLayerText(int layer, SettlementLayerBox box, const QString& text) {
    // A layer outside 0 to kMaxLayers − 1 returns false before the scope opens, so nothing is
    // stored or recomputed.
    if (layer < 0 || layer >= kMaxLayers) return false;
    ChangeScope scope(*this);
    std::string& stored = state_.Settlement.layers[layer].text(box);
    const std::string typed = text.toStdString();
    // The rule sees the typed text untrimmed; an empty text gets no message, since check returns
    // neither value nor message for it.
    return takeResultText(stored, typed, settlement_entry::checkLayerText(box, typed).message,
                          &Project::recomputeSettlements);
}

bool Project::setSettlementInfluenceRatioText(const QString& text) {
    ChangeScope scope(*this);
    const std::string typed = text.toStdString();
    return takeResultText(state_.Settlement.influenceRatio, typed,
                          settlement_entry::checkInfluenceRatioText(typed).message,
                          &Project::recomputeSettlements);
}

bool Project::setSettlementTolerableText(const QString& text) {
    ChangeScope scope(*this);
    const std::string typed = text.toStdString();
    return takeResultText(state_.Settlement.tolerableMm, typed,
                          settlement_entry::checkTolerableText(typed).message,
                          &Project::recomputeSettlements);
}

void Project::chooseServicePressure(ServicePressure pressure) {
    ChangeScope scope(*this);
    state_.Settlement.pressure = pressure;
    recomputeSettlements();
}

// Null unless the last recompute kept its settings: a run refused for giving no cell a value still
// fills settlementResult_, and this hides it.
const SettlementResult* Project::settlementResult() const {
    return settlementSettings_ ? &settlementResult_ : nullptr;
}

const SettlementSettings* Project::settlementSettings() const {
    return settlementSettings_ ? &*settlementSettings_ : nullptr;
}

void Project::recomputeSettlements() {
    ChangeScope scope(*this);
    // Cleared first, so every early return below leaves no result shown and only this run's
    // refusal, if any.
    settlementSettings_.reset();
    settlementRefusal_ = nullptr;
    settlementRefusalPlace_.reset();
    // Without the inputs of a Calculate there is no table to run over, so there is neither a
    // result nor a refusal.
    if (!calculatedInputs_) return;
    const settlement_entry::SettlementReading reading =
        settlement_entry::readSettlementInputs(state_.Settlement, calculatedInputs_->LayerCount);
    if (!reading.settings) {
        settlementRefusal_ = reading.message;
        // The place names the field and, for a layer box, the 0-based layer and the box.
        settlementRefusalPlace_ = SettlementInputPlace{reading.field, reading.layer, reading.box};
        return;
    }
    // A copy, so the actions and unit weight can be filled in here; the reading leaves them at
    // their defaults.
    SettlementSettings settings = *reading.settings;
    // The service actions are the check's characteristic ones: N of G1 + G2 + Q, with the
    // footing's weight at the check's unit weight.
    const CharacteristicActions actions = characteristicActionsOf(state_.LimitState);
    settings.actionKn = actions[ActionRow::PermanentStructural][ActionComponent::Vertical] +
                        actions[ActionRow::PermanentNonStructural][ActionComponent::Vertical] +
                        actions[ActionRow::Variable][ActionComponent::Vertical];
    settings.footingUnitWeight = limitStateSettingsOf(state_.LimitState).footingUnitWeight;
    // The run covers the last Calculate's inputs and result table and writes its cells into
    // settlementResult_.
    runSettlements(*calculatedInputs_, state_.Result, settings, settlementResult_);
    // The extent is copied from the same result table, so the cells and their headers come from
    // one Calculate.
    settlementResult_.extent = state_.Result.Extent;
    // Four empty tables would read as a result: refused as a table without a value is.
    if (std::none_of(settlementResult_.cells.begin(), settlementResult_.cells.end(),
                     [](const SettlementCell& c) { return c.hasValue; })) {
        // This refusal has no place: settlementRefusalPlace_ stays reset, since no single box is
        // at fault.
        settlementRefusal_ = settlement_entry::kNoSettlementValue;
        return;
    }
    settlementSettings_ = settings;
}

bool Project::applySettlementKeys(const std::vector<FileKey>& keys) {
    ChangeScope scope(*this);
    // The kept settings are dropped without a recompute, so settlementResult returns null until
    // recomputeSettlements runs on the new inputs.
    settlementSettings_.reset();
    return applySettlementFileKeys(state_.Settlement, keys);
}

}  // namespace terval
