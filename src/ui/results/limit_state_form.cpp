#include "ui/results/limit_state_form.h"

#include <cmath>

#include "common/exact_number.h"
#include "model/table_size.h"
#include "present/worked_footing_texts.h"
#include "project/limit_state/check_settings.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"
#include "project/sweep/state_inputs.h"
#include "ui/results/refused_edit.h"
#include "ui/results/table_export.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

bool isFactorBox(LimitStateBox box) { return partialFactorOfBox(box) != nullptr; }

// Whether a box's rule takes the text without a message. A factor divides: it may not be empty.
bool acceptedAsTyped(LimitStateBox box, const QString& text) {
    const entry::EntryResult r = entry::checkBoxText(box, text.toStdString());
    return !r.message && (r.value || !isFactorBox(box));
}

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

bool LimitStateForm::seismic() const {
    const std::optional<LimitStateCombination> c = combination();
    return c && combinationInfoOf(*c).seismic;
}

bool LimitStateForm::twoRuns() const {
    const std::optional<LimitStateCombination> c = combination();
    return c && combinationInfoOf(*c).both;
}

bool LimitStateForm::perMetre() const { return actionsPerMetre(state_.MethodCode); }

int LimitStateForm::combinationIndex() const {
    const std::optional<LimitStateCombination> c = combination();
    if (!c) return 0;
    const auto all = limitStateCombinations();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].id == *c) return static_cast<int>(i) + 1;
    return 0;
}

void LimitStateForm::chooseCombination(int index) {
    // A text waiting in a box belongs to the inputs of the combination left.
    pendingBoxes_.clear();
    pendingActions_.clear();
    boxBefore_.clear();
    actionBefore_.clear();
    const auto all = limitStateCombinations();
    project_.chooseCombination(
        index >= 1 && index <= static_cast<int>(all.size()) ? all[index - 1].name : "");
    refresh();
}

void LimitStateForm::open() { refresh(); }

// --- Boxes -------------------------------------------------------------------------------------

QString LimitStateForm::boxText(LimitStateBox box) const {
    if (const auto p = pendingBoxes_.find(box); p != pendingBoxes_.end()) return p->second;
    const std::optional<LimitStateCombination> c = combination();
    if (isFactorBox(box) && !c) return {};
    if (isFactorBox(box) && !combinationInfoOf(*c).userTyped)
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
    if (box == LimitStateBox::SeismicCoefficient || box == LimitStateBox::Psi2) return seismic();
    return true;
}

// A text the rule refuses waits in the box; the value in force is never one typed on the way to it.
void LimitStateForm::typeBoxText(LimitStateBox box, const QString& text) {
    const QString applied = QString::fromStdString(state_.LimitState.text(box));
    QString& before = boxBefore_.try_emplace(box, applied).first->second;
    if (acceptedAsTyped(box, text)) {
        pendingBoxes_.erase(box);
        project_.setLimitStateText(box, text);
    } else {
        pendingBoxes_[box] = text;
        if (const std::optional<QString> restore = textToRestore(before, applied, text))
            project_.setLimitStateText(box, *restore);
    }
    refresh();
}

bool LimitStateForm::setBoxText(LimitStateBox box, const QString& text) {
    pendingBoxes_.erase(box);
    boxBefore_.erase(box);
    const bool accepted = project_.setLimitStateText(box, text);
    refresh();
    return accepted;
}

void LimitStateForm::leaveBox(LimitStateBox box) {
    if (const auto p = pendingBoxes_.find(box); p != pendingBoxes_.end()) {
        setBoxText(box, QString(p->second));
        return;
    }
    boxBefore_.erase(box);
}

// --- Actions table -----------------------------------------------------------------------------

QString LimitStateForm::actionsHeading() const {
    return terval::actionsHeading(perMetre(), seismic());
}

QString LimitStateForm::actionText(ActionCell cell) const {
    const int place = LimitStateInputs::placeOf(cell);
    if (const auto p = pendingActions_.find(place); p != pendingActions_.end()) return p->second;
    return QString::fromStdString(state_.LimitState.action(cell));
}

bool LimitStateForm::actionRowVisible(ActionRow row) const {
    return row != ActionRow::Seismic || seismic();
}

bool LimitStateForm::actionEditable(ActionCell cell) const {
    if (!combination()) return false;
    return !(perMetre() && cell.component == ActionComponent::MomentL);
}

void LimitStateForm::typeActionText(ActionCell cell, const QString& text) {
    const int place = LimitStateInputs::placeOf(cell);
    const QString applied = QString::fromStdString(state_.LimitState.action(cell));
    QString& before = actionBefore_.try_emplace(place, applied).first->second;
    if (!entry::checkActionText(text.toStdString()).message) {
        pendingActions_.erase(place);
        project_.setLimitStateAction(cell, text);
    } else {
        pendingActions_[place] = text;
        if (const std::optional<QString> restore = textToRestore(before, applied, text))
            project_.setLimitStateAction(cell, *restore);
    }
    refresh();
}

bool LimitStateForm::setActionText(ActionCell cell, const QString& text) {
    pendingActions_.erase(LimitStateInputs::placeOf(cell));
    actionBefore_.erase(LimitStateInputs::placeOf(cell));
    const bool accepted = project_.setLimitStateAction(cell, text);
    refresh();
    return accepted;
}

void LimitStateForm::leaveAction(ActionCell cell) {
    const int place = LimitStateInputs::placeOf(cell);
    if (const auto p = pendingActions_.find(place); p != pendingActions_.end()) {
        setActionText(cell, QString(p->second));
        return;
    }
    actionBefore_.erase(place);
}

QStringList LimitStateForm::pendingMessages() const {
    QStringList messages;
    const auto add = [&](const char* message) {
        if (message && !messages.contains(u(message))) messages << u(message);
    };
    for (const auto& [box, text] : pendingBoxes_) {
        const entry::EntryResult r = entry::checkBoxText(box, text.toStdString());
        add(r.message ? r.message : entry::kFactorAboveZero);  // an empty factor
    }
    for (const auto& [place, text] : pendingActions_)
        add(entry::checkActionText(text.toStdString()).message);
    return messages;
}

HorizontalAlong LimitStateForm::along() const { return state_.LimitState.along; }

void LimitStateForm::chooseAlong(HorizontalAlong along) {
    project_.chooseHorizontalAlong(along);
    refresh();
}

// --- Results -----------------------------------------------------------------------------------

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
    frame_ = {};
    // No table yet, no combination, or inputs the check refuses: nothing to show.
    if (project_.limitStateResult()) {
        const TableSize size = computeTableSize(state_);
        computed_ = true;
        rows_ = size.rows;
        columns_ = size.columns;
        frame_ = limitStateFrameOf(state_, size, locale_);
    }
    if (view_) view_->endRefill();
}

QString LimitStateForm::refusal() const {
    const char* message = project_.limitStateRefusal();
    return message ? u(message) : QString();
}

QString LimitStateForm::perMetreNote() const {
    return perMetre() && combination() ? perMetreActionsNote() : QString();
}

QString LimitStateForm::kinematicNote() const {
    if (!computed_ || !seismic() || state_.Selections.check != Drainage::Drained) return {};
    const LimitStateSettings s = settings();
    if (!(s.kh > 0)) return {};
    const Grid& phi = state_.Result.Grids.PhiGrid;
    const LimitStateResult& r = result();
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    // The engine's test (kinematic_factors.cpp): zq = zγ = 0 unless tan φ'd > kh.
    for (int n = 0; n < r.depths; ++n) {
        for (int k = 0; k < r.widths; ++k) {
            if (!r.cell(k, n).qRd) continue;
            const double tanPhiD = std::tan(phi.at(k, n) * kRadiansPerDegree) / s.factors.gammaPhi;
            if (!(tanPhiD > s.kh)) return kinematicZeroNote(s.kh, locale_);
        }
    }
    return {};
}

QStringList LimitStateForm::legend() const {
    return limitStateLegend(planShapeOf(state_.MethodCode), twoRuns(), locale_);
}

// EC7 - DA1 shows both runs, each named: each cell takes the run that governs it.
QString LimitStateForm::designActionText() const {
    if (!computed_ || !result().ed) return {};
    QString text = terval::designActionText(*result().ed, perMetre(), locale_);
    if (!twoRuns()) return text;
    text = governingText(0) + QStringLiteral(": ") + text;
    if (result().secondEd)
        text += QStringLiteral("     ") + governingText(1) + QStringLiteral(": ") +
                terval::designActionText(*result().secondEd, perMetre(), locale_);
    return text;
}

QString LimitStateForm::factorsText() const {
    if (!combination()) return {};
    if (!twoRuns()) return partialFactorsText(settings().factors, locale_);
    QStringList lines;
    const std::vector<LimitStateSettings> runs = limitStateRunsOf(state_.LimitState);
    for (size_t i = 0; i < runs.size(); ++i)
        lines << governingText(static_cast<int>(i)) + QStringLiteral(": ") +
                     partialFactorsText(runs[i].factors, locale_);
    return lines.join(u'\n');
}

// --- Tables ------------------------------------------------------------------------------------

bool LimitStateForm::viewAvailable(LimitStateView view) const {
    switch (view) {
        case LimitStateView::Resistance:
            return true;
        case LimitStateView::Governing:
            return twoRuns();
        default:
            return hasActions();
    }
}

QString LimitStateForm::headerText(int row, int column) const {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame_.columnHeaders.size()))
        return frame_.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame_.rowHeaders.size()))
        return frame_.rowHeaders[row - 1];
    return {};
}

QString LimitStateForm::cellText(LimitStateView view, int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    if (!computed_) return {};
    return limitStateCellText(result(), view, column - 1, row - 1, planShapeOf(state_.MethodCode),
                              locale_);
}

CellMark LimitStateForm::mark(LimitStateView view, int row, int column) const {
    if (!computed_) return CellMark::None;
    return viewMarkOf(result(), view, column - 1, row - 1);
}

void LimitStateForm::chooseCell(int row, int column) {
    project_.chooseWorkedCell(std::pair<int, int>{column - 1, row - 1});
}

std::pair<int, int> LimitStateForm::workedCell() const {
    const auto [k, n] = project_.workedCell();
    return {n + 1, k + 1};
}

QString LimitStateForm::workedFootingNote() const {
    if (!computed_) return {};
    const auto [k, n] = project_.workedCell();
    if (k < 0 || n < 0 || static_cast<size_t>(k) >= frame_.widthsCm.size() ||
        static_cast<size_t>(n) >= frame_.depthsCm.size())
        return {};
    return terval::workedFootingNote(frame_.widthsCm[k], frame_.depthsCm[n],
                                     project_.workedCellChoice(), locale_);
}

QString LimitStateForm::copyText(LimitStateView view) const {
    if (!computed_) return {};
    return QString::fromStdString(
        limitStateViewText(result(), view, frame_, planShapeOf(state_.MethodCode), locale_));
}

bool LimitStateForm::exportCsv(LimitStateView view) {
    if (!computed_) return false;
    const QString path = prompts_.saveFileName(QString::fromLatin1(kCsvFileFilter));
    if (path.isEmpty()) return false;
    const std::string csv =
        limitStateViewCsv(result(), view, frame_, planShapeOf(state_.MethodCode), locale_);
    prompts_.setBusy(true);
    const ReplaceOutcome outcome =
        replaceFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
    prompts_.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts_.message(QString::fromLatin1(kCsvWriteFailedMessage) + path,
                         MessageIcon::Exclamation);
        return false;
    }
    if (outcome == ReplaceOutcome::Unconfirmed)
        prompts_.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                         MessageIcon::Exclamation);
    return true;
}

}  // namespace terval
