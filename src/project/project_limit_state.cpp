// The limit-state check's inputs: their entry rules and the check they run again.
#include "engine/limit_state_entry.h"
#include "engine/limit_state_project.h"
#include "project/project.h"
#include "project/project_scope.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

bool isFactorBox(LimitStateBox box) {
    return static_cast<int>(box) >= static_cast<int>(LimitStateBox::FactorG1);
}

entry::EntryResult checkBoxText(LimitStateBox box, std::string_view text) {
    if (isFactorBox(box)) return entry::checkFactorText(text);
    if (box == LimitStateBox::SeismicCoefficient) return entry::checkSeismicCoefficientText(text);
    return entry::checkActionText(text);
}

}  // namespace

bool Project::setLimitStateText(LimitStateBox box, const QString& text) {
    ChangeScope scope(*this);
    std::string& stored = state_.LimitState.text(box);
    const std::string typed = text.toStdString();
    entry::EntryResult result = checkBoxText(box, typed);
    // A factor divides: an empty factor box is as meaningless as a zero one.
    if (isFactorBox(box) && !result.value && !result.message)
        result.message = entry::kFactorAboveZero;
    if (result.message) {
        prompts_.beep();
        prompts_.message(QString::fromUtf8(result.message), MessageIcon::Information);
        stored.clear();
        recomputeLimitState();
        return false;
    }
    if (stored == typed) return true;
    stored = typed;
    recomputeLimitState();
    return true;
}

void Project::chooseCombination(const std::string& name) {
    ChangeScope scope(*this);
    state_.LimitState.combination = name;
    recomputeLimitState();
}

}  // namespace terval
