// The sliding choices of the check's window: δd's rule, k, each layer's φ'cv,k and water or air
// at the interface.
#include <algorithm>

#include "project/limit_state/entry_rules.h"
#include "ui/results/limit_state_form.h"

namespace terval {

// Reads the stored rule straight from the project state; no typed text is involved, since the rule
// is a choice between buttons.
BaseFriction LimitStateForm::baseFriction() const { return state_.LimitState.friction; }

// The project stores the choice; refresh follows so the form and window show the new rule and what
// it enables.
void LimitStateForm::chooseBaseFriction(BaseFriction friction) {
    project().chooseBaseFriction(friction);
    refresh();
}

// A text typed but not yet applied wins over the stored one, so the box keeps showing what the
// user has in it while it waits.
QString LimitStateForm::frictionFractionText() const {
    if (const std::optional<QString> typed = pendingText(kFractionPlace)) return *typed;
    return QString::fromStdString(state_.LimitState.frictionFraction);
}

bool LimitStateForm::frictionFractionEditable() const {
    return combination() && baseFriction() == BaseFriction::Fraction;
}

// Clamped to 1..kMaxLayers so that any stored count gives a usable number of layer boxes, e.g. a
// LayerCount of 0 gives 1.
int LimitStateForm::layerCount() const { return std::clamp(state_.LayerCount, 1, kMaxLayers); }

QString LimitStateForm::criticalAngleText(int layer) const {
    // A layer outside the arrays gives an empty text instead of indexing criticalAngles out of
    // range.
    if (layer < 0 || layer >= kMaxLayers) return {};
    if (const std::optional<QString> typed = pendingText(anglePlace(layer))) return *typed;
    return QString::fromStdString(state_.LimitState.criticalAngles[static_cast<size_t>(layer)]);
}

bool LimitStateForm::criticalAnglesEditable() const {
    return combination() && baseFriction() == BaseFriction::CriticalState;
}

bool LimitStateForm::interfaceWater() const { return state_.LimitState.interfaceWater; }

void LimitStateForm::chooseInterfaceWater(bool water) {
    project().chooseInterfaceWater(water);
    refresh();
}

QString LimitStateForm::slidingStoredText(int place) const {
    if (place == kFractionPlace) return QString::fromStdString(state_.LimitState.frictionFraction);
    // Any place past k is an angle; the clamp keeps the index inside criticalAngles, e.g.
    // anglePlace(0) + 2 reads layer 2.
    const int layer = std::clamp(place - anglePlace(0), 0, kMaxLayers - 1);
    return QString::fromStdString(state_.LimitState.criticalAngles[static_cast<size_t>(layer)]);
}

// k divides nothing but may not be empty once chosen; an angle may wait empty.
TypedText LimitStateForm::readSlidingTyped(int place, const QString& text) const {
    const std::string typed = text.toStdString();
    if (place == kFractionPlace) {
        const limit_state_entry::EntryResult r =
            limit_state_entry::checkFrictionFractionText(typed);
        // Accepted only with no message and a value; a text with neither is refused with
        // kFrictionFractionMissing as its message.
        return {!r.message && r.value.has_value(),
                r.message ? r.message : limit_state_entry::kFrictionFractionMissing};
    }
    const char* message = limit_state_entry::checkCriticalAngleText(typed).message;
    return {message == nullptr, message};
}

bool LimitStateForm::applySliding(int place, const QString& text) {
    if (place == kFractionPlace) return project().setFrictionFraction(text);
    // The layer is the place's offset from anglePlace(0), the inverse of anglePlace.
    return project().setCriticalAngle(place - anglePlace(0), text);
}

}  // namespace terval
