/*
 * Drives the limit-state results form. It reads choices and stored texts from the project's
 * LimitState state and sends each change through a Project method, then calls refresh. It serves
 * the texts, marks, notes and tables of the computed result. Input places number the boxes first
 * and the action cells after them. A text typed but not yet applied (pendingText) shadows the
 * stored one. `shownRun_` picks one run of a multi-run result, -1 being the envelope, and result()
 * keeps a copy of that run.
 */
#include "ui/results/limit_state_form.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/exact_number.h"
#include "common/utf8.h"
#include "model/method_table.h"
#include "present/worked_footing_texts.h"
#include "project/limit_state/check_settings.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"
#include "project/limit_state/project_check.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

// A box is a partial-factor box when partialFactorOfBox finds a factor for it; ordinary inputs get
// null.
bool isFactorBox(LimitStateBox box) { return partialFactorOfBox(box) != nullptr; }

}  // namespace

LimitStateForm::LimitStateForm(Project& project, const QLocale& locale)
    : ResultsForm(project, locale), state_(project.state()) {}

// Places from kLimitStateBoxes on are action cells, laid out row by row. With 3 components per
// row, cell 7 would be row 2, component 1.
ActionCell LimitStateForm::actionAt(int place) {
    const int cell = place - kLimitStateBoxes;
    return {static_cast<ActionRow>(cell / kActionComponents),
            static_cast<ActionComponent>(cell % kActionComponents)};
}

const LimitStateResult& LimitStateForm::result() const {
    const LimitStateResult& all = resultOrNone(project().limitStateResult());
    // The whole result is returned when the envelope is shown, when the run is out of range, or
    // when there are fewer than two runs.
    if (shownRun_ < 0 || static_cast<size_t>(shownRun_) >= all.runCells.size() ||
        all.runCells.size() < 2)
        return all;
    // The stamp packs the project's run count and the shown run as runs * 100 + run: 3 runs with
    // run 1 shown give 301. The one-run copy is rebuilt only when this changes.
    if (singleStamp_ != project().limitStateRuns() * 100 + shownRun_) {
        single_ = singleRunOf(all, shownRun_);
        singleStamp_ = project().limitStateRuns() * 100 + shownRun_;
    }
    return single_;
}

QStringList LimitStateForm::conditionLabels() {
    QStringList labels;
    // The captions keep checkConditions order, so a list index matches conditionIndex and
    // chooseCondition.
    for (const ConditionInfo& c : checkConditions()) labels << u(c.caption);
    return labels;
}

int LimitStateForm::conditionIndex() const {
    const std::optional<CheckCondition> c = chosenCondition(state_.LimitState);
    // -1 when no condition is chosen or the chosen one is not listed.
    if (!c) return -1;
    const auto all = checkConditions();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].id == *c) return static_cast<int>(i);
    return -1;
}

void LimitStateForm::chooseCondition(int index) {
    const auto all = checkConditions();
    // Indexes out of range are ignored. A valid choice first resets the view to the envelope.
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    shownRun_ = -1;
    project().chooseCheckCondition(all[index].name);
    refresh();
}

QStringList LimitStateForm::shownLabels() const {
    const LimitStateResult& all = resultOrNone(project().limitStateResult());
    // Empty unless the result names its conditions and has two runs or more. Entry 0 is the
    // envelope and entry i + 1 is run i, so an index equals shownRun_ + 1.
    if (!all.conditionsNamed || all.runs.size() < 2) return {};
    QStringList labels{QStringLiteral("Inviluppo")};
    for (const RunDesignValues& run : all.runs) labels << runName(run.settings.key);
    return labels;
}

int LimitStateForm::shownIndex() const {
    // Falls back to 0, the envelope, when shownRun_ + 1 is outside the list, including when the
    // list is empty.
    return shownRun_ + 1 < static_cast<int>(shownLabels().size()) ? shownRun_ + 1 : 0;
}

void LimitStateForm::chooseShown(int index) {
    // Index 0 gives -1. Other indexes are not checked here: result() shows the whole result for
    // any run out of range.
    shownRun_ = index - 1;
    refresh();
}

// The extent comes from the project's whole result, not from the shown run.
const GridExtent* LimitStateForm::resultExtent() const {
    return extentOf(project().limitStateResult());
}

QStringList LimitStateForm::combinationLabels() {
    // Entry 0 is "Nessuna verifica", so combination i sits at index i + 1, as combinationIndex and
    // chooseCombination expect.
    QStringList labels{QStringLiteral("Nessuna verifica")};
    for (const CombinationInfo& info : limitStateCombinations())
        labels << u(combinationLabel(info.id));
    return labels;
}

std::optional<LimitStateCombination> LimitStateForm::combination() const {
    return chosenCombination(state_.LimitState);
}

// seismic and twoRuns read flags of the chosen combination's info. Both are false without a
// combination.
bool LimitStateForm::seismic() const {
    const std::optional<LimitStateCombination> c = combination();
    return c && combinationInfoOf(*c).seismic;
}

bool LimitStateForm::twoRuns() const {
    const std::optional<LimitStateCombination> c = combination();
    return c && combinationInfoOf(*c).both;
}

// Per-metre actions and the plan shape both follow the method code in ProjectState.
bool LimitStateForm::perMetre() const { return actionsPerMetre(state_.MethodCode); }

PlanShape LimitStateForm::plan() const { return planShapeOf(state_.MethodCode); }

int LimitStateForm::combinationIndex() const {
    const std::optional<LimitStateCombination> c = combination();
    // 0 (no check) when nothing is chosen or the chosen combination is not listed; otherwise its
    // list place plus one.
    if (!c) return 0;
    const auto all = limitStateCombinations();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].id == *c) return static_cast<int>(i) + 1;
    return 0;
}

void LimitStateForm::chooseCombination(int index) {
    // A text waiting in a box belongs to the inputs of the combination left.
    forgetPending();
    const auto all = limitStateCombinations();
    // A new combination shows the envelope again.
    shownRun_ = -1;
    // A check chosen afresh starts from both conditions where the soil has a cu.
    if (!combination() && !chosenCondition(state_.LimitState) && index >= 1)
        project().chooseCheckCondition(project().defaultCheckCondition());
    // Index 0 ("Nessuna verifica") or an index out of range passes an empty name.
    project().chooseCombination(
        index >= 1 && index <= static_cast<int>(all.size()) ? all[index - 1].name : "");
    refresh();
}

// --- Boxes -------------------------------------------------------------------------------------

QString LimitStateForm::boxText(LimitStateBox box) const {
    // A pending typed text wins over anything stored.
    if (const std::optional<QString> typed = pendingText(placeOf(box))) return *typed;
    const std::optional<LimitStateCombination> c = combination();
    // Factor boxes are blank without a combination.
    if (isFactorBox(box) && !c) return {};
    // When the combination does not let the user type its factors, the box shows its fixed factor
    // through exactNumber. Otherwise it falls back to the stored text, like any other box.
    if (isFactorBox(box) && !combinationInfoOf(*c).userTyped)
        return QString::fromStdString(
            exactNumber(combinationInfoOf(*c).factors.*partialFactorOfBox(box)->member));
    return QString::fromStdString(state_.LimitState.text(box));
}

bool LimitStateForm::boxEditable(LimitStateBox box) const {
    const std::optional<LimitStateCombination> c = combination();
    // Nothing is editable without a combination. Factor boxes are editable only when the
    // combination lets the user type them.
    if (!c) return false;
    return !isFactorBox(box) || combinationInfoOf(*c).userTyped;
}

bool LimitStateForm::boxVisible(LimitStateBox box) const {
    // The seismic coefficient and Psi2 boxes come and go with the seismic action row, both
    // following takesSeismicData.
    if (box == LimitStateBox::SeismicCoefficient || box == LimitStateBox::Psi2)
        return takesSeismicData();
    return true;
}

QString LimitStateForm::storedText(int place) const {
    // The last applied value of a place: sliding places have their own path, and the rest read
    // LimitState by action cell or by box.
    if (isSliding(place)) return slidingStoredText(place);
    return QString::fromStdString(isAction(place)
                                      ? state_.LimitState.action(actionAt(place))
                                      : state_.LimitState.text(static_cast<LimitStateBox>(place)));
}

// A factor divides: it may not be empty, and waits with the rule's message for a factor.
TypedText LimitStateForm::readTyped(int place, const QString& text) const {
    if (isSliding(place)) return readSlidingTyped(place, text);
    if (isAction(place)) {
        // An action text passes exactly when checkActionText gives no message.
        const char* message = entry::checkActionText(text.toStdString()).message;
        return {message == nullptr, message};
    }
    const auto box = static_cast<LimitStateBox>(place);
    const entry::EntryResult r = entry::checkBoxText(box, text.toStdString());
    // A box with a message is refused with it. A factor box that reads no value is refused with
    // kFactorAboveZero, while other boxes may read no value.
    return {!r.message && (r.value || !isFactorBox(box)),
            r.message ? r.message : entry::kFactorAboveZero};
}

// Sliding, action and box places each go to their own setter, and its result is passed back.
bool LimitStateForm::apply(int place, const QString& text) {
    if (isSliding(place)) return applySliding(place, text);
    if (isAction(place)) return project().setLimitStateAction(actionAt(place), text);
    return project().setLimitStateText(static_cast<LimitStateBox>(place), text);
}

// --- Actions table -----------------------------------------------------------------------------

QString LimitStateForm::actionsHeading() const {
    return terval::actionsHeading(perMetre(), seismic());
}

QString LimitStateForm::actionText(ActionCell cell) const {
    // As with boxes, a pending text shadows the stored action.
    if (const std::optional<QString> typed = pendingText(placeOf(cell))) return *typed;
    return QString::fromStdString(state_.LimitState.action(cell));
}

bool LimitStateForm::actionRowVisible(ActionRow row) const {
    return row != ActionRow::Seismic || takesSeismicData();
}

bool LimitStateForm::takesSeismicData() const {
    const std::optional<LimitStateCombination> c = combination();
    // With its conditions named, NTC 2018 runs its seismic combination beside the static one.
    return seismic() || (c && chosenCondition(state_.LimitState) && seismicCompanionOf(*c));
}

bool LimitStateForm::actionEditable(ActionCell cell) const {
    // Without a combination no cell is editable. For methods with actions per metre, the MomentL
    // column stays read-only.
    if (!combination()) return false;
    return !(perMetre() && cell.component == ActionComponent::MomentL);
}

HorizontalAlong LimitStateForm::along() const { return state_.LimitState.along; }

void LimitStateForm::chooseAlong(HorizontalAlong along) {
    project().chooseHorizontalAlong(along);
    refresh();
}

// --- Results -----------------------------------------------------------------------------------

bool LimitStateForm::hasActions() const { return terval::hasActions(state_.LimitState); }

LimitStateSettings LimitStateForm::settings() const {
    return limitStateSettingsOf(state_.LimitState);
}

void LimitStateForm::recompute() {
    // The project recomputes first, so the refresh reads the new result.
    project().recomputeLimitState();
    refresh();
}

QString LimitStateForm::refusal() const {
    // Empty when the project gives no refusal message.
    const char* message = project().limitStateRefusal();
    return message ? u(message) : QString();
}

QString LimitStateForm::perMetreNote() const {
    // Only for per-metre methods once a combination is chosen.
    return perMetre() && combination() ? perMetreActionsNote() : QString();
}

QString LimitStateForm::kinematicNote() const {
    // Only a computed, seismic, drained check can get the note.
    if (!computed() || !seismic() || state_.Selections.check != Drainage::Drained) return {};
    const LimitStateSettings s = settings();
    // A kh of zero, a negative kh or a NaN kh gives no note.
    if (!(s.kh > 0)) return {};
    const Grid& phi = state_.Result.Grids.PhiGrid;
    const LimitStateResult& r = result();
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    // The engine's test (kinematic_factors.cpp): zq = zγ = 0 unless tan φ'd > kh.
    for (int n = 0; n < r.depths; ++n) {
        for (int k = 0; k < r.widths; ++k) {
            // Cells without a qRd are skipped.
            if (!r.cell(k, n).qRd) continue;
            // Design tan φ' is tan φ divided by gammaPhi. For φ = 30°, gammaPhi = 1.25 and kh =
            // 0.5: 0.577 / 1.25 ≈ 0.462, which is not above 0.5, so the first such cell returns
            // the note.
            const double tanPhiD = std::tan(phi.at(k, n) * kRadiansPerDegree) / s.factors.gammaPhi;
            if (!(tanPhiD > s.kh)) return kinematicZeroNote(s.kh, locale());
        }
    }
    return {};
}

QStringList LimitStateForm::notes() const {
    const QString kinematic = kinematicNote();
    // At most one note: the kinematic one.
    return kinematic.isEmpty() ? QStringList() : QStringList{kinematic};
}

QStringList LimitStateForm::legend() const { return limitStateLegend(plan(), twoRuns(), locale()); }

// EC7 - DA1 shows both runs, each named: each cell takes the run that governs it.
QString LimitStateForm::designActionText() const {
    // Nothing before computing, or when the shown result has no design action.
    if (!computed() || !result().ed) return {};
    QString text = terval::designActionText(*result().ed, perMetre(), locale());
    // One run gives the bare text. Two runs prefix each text with its governingText label, five
    // blanks apart; the second appears only when the result has a secondEd.
    if (!twoRuns()) return text;
    text = governingText(0) + QStringLiteral(": ") + text;
    if (result().secondEd)
        text += QStringLiteral("     ") + governingText(1) + QStringLiteral(": ") +
                terval::designActionText(*result().secondEd, perMetre(), locale());
    return text;
}

QString LimitStateForm::factorsText() const {
    // Nothing without a combination. One run gives its factors. Two runs give one line per run
    // from limitStateRunsOf, each labelled, joined by newlines.
    if (!combination()) return {};
    if (!twoRuns()) return partialFactorsText(settings().factors, locale());
    QStringList lines;
    const std::vector<LimitStateSettings> runs =
        limitStateRunsOf(state_.LimitState, state_.Selections.check);
    for (size_t i = 0; i < runs.size(); ++i)
        lines << governingText(static_cast<int>(i)) + QStringLiteral(": ") +
                     partialFactorsText(runs[i].factors, locale());
    return lines.join(u'\n');
}

// --- Tables ------------------------------------------------------------------------------------

QStringList LimitStateForm::tableTitles() const {
    QStringList titles;
    // One title per view in LimitStateView order, so a table number is a view number.
    for (int v = 0; v < kLimitStateViews; ++v)
        titles << limitStateViewTitle(static_cast<LimitStateView>(v));
    return titles;
}

bool LimitStateForm::viewAvailable(LimitStateView view) const {
    // Resistance is always available. Governing needs a two-run combination with the envelope
    // shown, or a result of several runs. The other views need actions.
    switch (view) {
        case LimitStateView::Resistance:
            return true;
        case LimitStateView::Governing:
            return (twoRuns() && shownRun_ < 0) || result().runs.size() > 1;
        default:
            return hasActions();
    }
}

bool LimitStateForm::tableShown(int table) const {
    // Tables other than Governing are always shown; Governing uses the same test as viewAvailable.
    return static_cast<LimitStateView>(table) != LimitStateView::Governing ||
           (twoRuns() && shownRun_ < 0) || result().runs.size() > 1;
}

bool LimitStateForm::tableAvailable(int table) const {
    return viewAvailable(static_cast<LimitStateView>(table));
}

QString LimitStateForm::cellTextAt(int table, int k, int n) const {
    // Cells read result(), so a chosen run shows its own values.
    return limitStateCellText(result(), static_cast<LimitStateView>(table), k, n, plan(), locale());
}

int LimitStateForm::cellMarkAt(int table, int k, int n) const {
    const CellMark mark = viewMarkOf(result(), static_cast<LimitStateView>(table), k, n);
    // The mark's place in kMarks, or -1 when it is not listed.
    const auto* found = std::ranges::find(kMarks, mark);
    return found == std::end(kMarks) ? -1 : static_cast<int>(found - std::begin(kMarks));
}

void LimitStateForm::chooseCell(int row, int column) {
    // The table's row and column are 1-based and swapped against the project's (k, n): row 3,
    // column 2 becomes k = 1, n = 2.
    project().chooseWorkedCell(std::pair<int, int>{column - 1, row - 1});
}

std::pair<int, int> LimitStateForm::workedCell() const {
    const auto [k, n] = project().workedCell();
    // The inverse of chooseCell: k = 1, n = 2 gives row 3, column 2.
    return {n + 1, k + 1};
}

QString LimitStateForm::workedFootingNote() const {
    if (!computed()) return {};
    const auto [k, n] = project().workedCell();
    // No note when the worked cell is unset or outside the frame's widths or depths.
    if (k < 0 || n < 0 || static_cast<size_t>(k) >= frame().widthsCm.size() ||
        static_cast<size_t>(n) >= frame().depthsCm.size())
        return {};
    return terval::workedFootingNote(frame().widthsCm[k], frame().depthsCm[n],
                                     project().workedCellChoice(), locale());
}

std::string LimitStateForm::tableText(int table) const {
    // Text and CSV both come from result(), so they follow the run shown.
    return limitStateViewText(result(), static_cast<LimitStateView>(table), frame(), plan(),
                              locale());
}

std::string LimitStateForm::tableCsv(int table) const {
    return limitStateViewCsv(result(), static_cast<LimitStateView>(table), frame(), plan(),
                             locale());
}

}  // namespace terval
