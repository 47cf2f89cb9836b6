// The limit-state check's inputs: their entry rules and the check they run again.
#include <algorithm>

#include "model/partial_factors.h"
#include "project/limit_state/actions_text.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/file_keys.h"
#include "project/limit_state/project_check.h"
#include "project/limit_state/sliding_text.h"
#include "project/project.h"
#include "project/project_scope.h"

namespace terval {

namespace {

// A limit-state box is a factor box when partialFactorOfBox finds a partial factor for it.
bool isFactorBox(LimitStateBox box) { return partialFactorOfBox(box) != nullptr; }

}  // namespace

// A refused text leaves the last accepted value in place: a typo is no reason to lose it.
bool Project::takeResultText(std::string& stored, const std::string& typed, const char* refusal,
                             void (Project::*recompute)()) {
    // A refusal beeps, shows the message and returns false before stored is touched.
    if (refusal) {
        prompts_.beep();
        prompts_.message(QString::fromUtf8(refusal), MessageIcon::Information);
        return false;
    }
    // Retyping the accepted text returns true without a recompute.
    if (stored == typed) return true;
    stored = typed;
    (this->*recompute)();
    return true;
}

bool Project::setLimitStateText(LimitStateBox box, const QString& text) {
    // The scope gathers this operation's changes, including those of nested rules, into one
    // changed() when the outermost scope ends.
    ChangeScope scope(*this);
    std::string& stored = state_.LimitState.text(box);
    const std::string typed = text.toStdString();
    // When checkBoxText returns neither a value nor a refusal message, a factor box still gets the
    // factor-above-zero refusal, so the text is not stored.
    limit_state_entry::EntryResult result = limit_state_entry::checkBoxText(box, typed);
    // A factor divides: an empty factor box is as meaningless as a zero one.
    if (isFactorBox(box) && !result.value && !result.message)
        result.message = limit_state_entry::kFactorAboveZero;
    return takeResultText(stored, typed, result.message, &Project::recomputeLimitState);
}

bool Project::setLimitStateAction(ActionCell cell, const QString& text) {
    ChangeScope scope(*this);
    std::string& stored = state_.LimitState.action(cell);
    const std::string typed = text.toStdString();
    return takeResultText(stored, typed, limit_state_entry::checkActionText(typed).message,
                          &Project::recomputeLimitState);
}

bool Project::setLimitStateActionsText(const QString& text) {
    ChangeScope scope(*this);
    // applyActionsText returns a refusal message or null. Unlike takeResultText, an accepted text
    // always triggers a recompute, even when nothing changed.
    if (const char* message = applyActionsText(state_.LimitState, text.toStdString())) {
        prompts_.beep();
        prompts_.message(QString::fromUtf8(message), MessageIcon::Information);
        return false;
    }
    recomputeLimitState();
    return true;
}

void Project::chooseHorizontalAlong(HorizontalAlong along) {
    ChangeScope scope(*this);
    // Each choice below is stored and then the check is run again at once, inside the same change
    // scope.
    state_.LimitState.along = along;
    recomputeLimitState();
}

void Project::chooseBaseFriction(BaseFriction friction) {
    ChangeScope scope(*this);
    LimitStateInputs& in = state_.LimitState;
    // 0.667 is filled in only when the fraction is empty, so a fraction typed earlier survives
    // switching away from Fraction and back.
    in.friction = friction;
    // A smooth precast base: δd = 2/3 φ'd (EN 1997-1 §6.5.3 (10)).
    if (friction == BaseFriction::Fraction && in.frictionFraction.empty())
        in.frictionFraction = "0.667";
    recomputeLimitState();
}

bool Project::setFrictionFraction(const QString& text) {
    ChangeScope scope(*this);
    const std::string typed = text.toStdString();
    return takeResultText(state_.LimitState.frictionFraction, typed,
                          limit_state_entry::checkFrictionFractionText(typed).message,
                          &Project::recomputeLimitState);
}

bool Project::setCriticalAngle(int layer, const QString& text) {
    ChangeScope scope(*this);
    // An index outside 0 to kMaxLayers − 1 is refused silently, without beep or message, before it
    // could index the array.
    if (layer < 0 || layer >= kMaxLayers) return false;
    const std::string typed = text.toStdString();
    return takeResultText(state_.LimitState.criticalAngles[static_cast<size_t>(layer)], typed,
                          limit_state_entry::checkCriticalAngleText(typed).message,
                          &Project::recomputeLimitState);
}

bool Project::setFrictionText(const QString& text) {
    ChangeScope scope(*this);
    return takeSlidingText(applyFrictionText(state_.LimitState, text.toStdString()));
}

bool Project::setCriticalAnglesText(const QString& text) {
    ChangeScope scope(*this);
    return takeSlidingText(applyCriticalAnglesText(state_.LimitState, text.toStdString()));
}

// This shares the refusal path of takeResultText, but with no stored text to compare it always
// recomputes on success.
bool Project::takeSlidingText(const char* refusal) {
    if (refusal) {
        prompts_.beep();
        prompts_.message(QString::fromUtf8(refusal), MessageIcon::Information);
        return false;
    }
    recomputeLimitState();
    return true;
}

void Project::chooseInterfaceWater(bool water) {
    ChangeScope scope(*this);
    state_.LimitState.interfaceWater = water;
    recomputeLimitState();
}

void Project::chooseCombination(const std::string& name) {
    ChangeScope scope(*this);
    // The name is stored as given; nothing here checks it against the known combinations.
    state_.LimitState.combination = name;
    recomputeLimitState();
}

void Project::chooseCheckCondition(const std::string& name) {
    ChangeScope scope(*this);
    state_.LimitState.condition = name;
    recomputeLimitState();
}

std::string Project::defaultCheckCondition() const {
    // The count is clamped to 1 to kMaxLayers: a LayerCount of 0 still examines the first layer,
    // and a count that is too large cannot run past the array. For example, with three layers and
    // an undrained cohesion of 25 in the third, the result is Both; with every cu at 0, it is
    // Drained.
    const int count = std::clamp(state_.LayerCount, 1, kMaxLayers);
    const bool anyCu = std::any_of(state_.Layers.begin(), state_.Layers.begin() + count,
                                   [](const SoilLayer& l) { return l.LayerUndrainedCohesion > 0; });
    return conditionInfoOf(anyCu ? CheckCondition::Both : CheckCondition::Drained).name;
}

bool Project::applyLimitStateKeys(const std::vector<FileKey>& keys) {
    ChangeScope scope(*this);
    // The computed flag is cleared before the keys are read, whether or not they are accepted.
    limitStateComputed_ = false;
    return applyLimitStateFileKeys(state_.LimitState, keys);
}

}  // namespace terval
