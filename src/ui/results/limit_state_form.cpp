#include "ui/results/limit_state_form.h"

#include <cmath>

#include "common/exact_number.h"
#include "project/sweep/state_inputs.h"
#include "present/limit_state_texts.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"
#include "project/limit_state/check_settings.h"
#include "ui/results/table_form.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

bool isFactorBox(LimitStateBox box) { return partialFactorOfBox(box) != nullptr; }

}  // namespace

LimitStateForm::LimitStateForm(Project& project, const QLocale& locale)
    : project_(project), state_(project.state()), prompts_(project.prompts()), locale_(locale) {}

const LimitStateResult& LimitStateForm::result() const {
    static const LimitStateResult none;
    const LimitStateResult* result = project_.limitStateResult();
    return result ? *result : none;
}

QStringList LimitStateForm::combinationLabels() {
    QStringList labels{QStringLiteral("Nessuna verifica")};
    for (const CombinationInfo& info : limitStateCombinations())
        labels << u(combinationLabel(info.id));
    return labels;
}

std::optional<LimitStateCombination> LimitStateForm::combination() const {
    return chosenCombination(state_.LimitState);
}

int LimitStateForm::combinationIndex() const {
    const std::optional<LimitStateCombination> c = combination();
    if (!c) return 0;
    const auto all = limitStateCombinations();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].id == *c) return static_cast<int>(i) + 1;
    return 0;
}

void LimitStateForm::chooseCombination(int index) {
    const auto all = limitStateCombinations();
    project_.chooseCombination(
        index >= 1 && index <= static_cast<int>(all.size()) ? all[index - 1].name : "");
    refresh();
}

void LimitStateForm::open() {
    if (!combination())
        project_.chooseCombination(combinationInfoOf(LimitStateCombination::Ntc2018).name);
    refresh();
}

QString LimitStateForm::boxText(LimitStateBox box) const {
    const std::optional<LimitStateCombination> c = combination();
    if (isFactorBox(box) && c && !combinationInfoOf(*c).userTyped)
        return QString::fromStdString(
            exactNumber(combinationInfoOf(*c).factors.*partialFactorOfBox(box)->member));
    return QString::fromStdString(state_.LimitState.text(box));
}

bool LimitStateForm::boxEditable(LimitStateBox box) const {
    const std::optional<LimitStateCombination> c = combination();
    if (!c) return false;
    return !isFactorBox(box) || combinationInfoOf(*c).userTyped;
}

bool LimitStateForm::boxVisible(LimitStateBox box) const {
    if (box != LimitStateBox::SeismicCoefficient) return true;
    const std::optional<LimitStateCombination> c = combination();
    return c && combinationInfoOf(*c).seismic;
}

bool LimitStateForm::setBoxText(LimitStateBox box, const QString& text) {
    const bool accepted = project_.setLimitStateText(box, text);
    refresh();
    return accepted;
}

QString LimitStateForm::actionsCaption() const {
    return terval::actionsCaption(actionsPerMetre(state_.MethodCode));
}

bool LimitStateForm::hasActions() const { return terval::hasActions(state_.LimitState); }

LimitStateSettings LimitStateForm::settings() const {
    return limitStateSettingsOf(state_.LimitState);
}

void LimitStateForm::recompute() {
    project_.recomputeLimitState();
    refresh();
}

void LimitStateForm::refresh() {
    computed_ = false;
    rows_ = columns_ = 1;
    columnHeaders_.clear();
    rowHeaders_.clear();
    // No table yet, no combination, or a custom factor the user emptied: nothing to show.
    if (project_.limitStateResult()) {
        const TableSize size = computeTableSize(state_);
        computed_ = true;
        rows_ = size.rows;
        columns_ = size.columns;
        TableHeaders headers = tableHeadersOf(state_, rows_, columns_, locale_);
        rowHeaders_ = std::move(headers.rows);
        columnHeaders_ = std::move(headers.columns);
    }
    if (view_) view_->endRefill();
}

QString LimitStateForm::designActionText() const {
    if (!computed_ || !result().ed) return {};
    return terval::designActionText(*result().ed, actionsPerMetre(state_.MethodCode), locale_);
}

QString LimitStateForm::factorsText() const {
    return partialFactorsText(settings().factors, locale_);
}

QString LimitStateForm::headerText(int row, int column) const {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(columnHeaders_.size()))
        return columnHeaders_[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(rowHeaders_.size()))
        return rowHeaders_[row - 1];
    return {};
}

const LimitStateCell* LimitStateForm::cellAt(int row, int column) const {
    if (!computed_ || row < 1 || column < 1) return nullptr;
    const int k = column - 1, n = row - 1;
    if (k >= result().widths || n >= result().depths) return nullptr;
    return &result().cell(k, n);
}

QString LimitStateForm::resistanceText(int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    const LimitStateCell* cell = cellAt(row, column);
    if (!cell || !cell->qRd) return {};
    return terval::resistanceText(*cell->qRd, locale_);
}

QString LimitStateForm::utilisationText(int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    const LimitStateCell* cell = cellAt(row, column);
    if (!cell || !cell->utilisation) return {};
    return terval::utilisationText(*cell->utilisation, locale_);
}

CellMark LimitStateForm::mark(int row, int column) const {
    if (!cellAt(row, column)) return CellMark::None;
    return cellMarkOf(result(), column - 1, row - 1);
}

}  // namespace terval
