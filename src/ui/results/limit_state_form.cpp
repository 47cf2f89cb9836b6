#include "ui/results/limit_state_form.h"

#include <cmath>

#include "common/exact_number.h"
#include "common/number_text.h"
#include "engine/limit_state_entry.h"
#include "engine/sweep.h"
#include "ui/results/table_form.h"

namespace terval {

namespace entry = limit_state_entry;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

bool isFactorBox(LimitStateBox box) {
    return static_cast<int>(box) >= static_cast<int>(LimitStateBox::FactorG1);
}

double factorOf(const PartialFactors& f, LimitStateBox box) {
    switch (box) {
        case LimitStateBox::FactorG1:
            return f.gammaG1;
        case LimitStateBox::FactorG2:
            return f.gammaG2;
        case LimitStateBox::FactorQ:
            return f.gammaQ;
        case LimitStateBox::FactorPhi:
            return f.gammaPhi;
        case LimitStateBox::FactorCohesion:
            return f.gammaCohesion;
        case LimitStateBox::FactorUndrained:
            return f.gammaUndrained;
        case LimitStateBox::FactorR:
            return f.gammaR;
        default:
            return 0;
    }
}

entry::EntryResult checkBoxText(LimitStateBox box, std::string_view text) {
    if (isFactorBox(box)) return entry::checkFactorText(text);
    if (box == LimitStateBox::SeismicCoefficient) return entry::checkSeismicCoefficientText(text);
    return entry::checkActionText(text);
}

// The value of a box already accepted; an empty box is 0 (an action or kh not given).
double valueOf(const LimitStateInputs& in, LimitStateBox box) {
    return entry::readPointNumber(in.text(box)).value_or(0.0);
}

}  // namespace

LimitStateForm::LimitStateForm(ProjectState& state, UserPrompts& prompts, const QLocale& locale)
    : state_(state), prompts_(prompts), locale_(locale) {}

QStringList LimitStateForm::combinationLabels() {
    QStringList labels{QStringLiteral("Nessuna verifica")};
    for (const CombinationInfo& info : limitStateCombinations()) labels << u(info.label);
    return labels;
}

std::optional<LimitStateCombination> LimitStateForm::combination() const {
    if (state_.LimitState.combination.empty()) return std::nullopt;
    return combinationByName(state_.LimitState.combination);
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
    state_.LimitState.combination =
        index >= 1 && index <= static_cast<int>(all.size()) ? all[index - 1].name : "";
    recompute();
}

void LimitStateForm::open() {
    if (!combination())
        state_.LimitState.combination = combinationInfoOf(LimitStateCombination::Ntc2018).name;
    recompute();
}

QString LimitStateForm::boxText(LimitStateBox box) const {
    const std::optional<LimitStateCombination> c = combination();
    if (isFactorBox(box) && c && !combinationInfoOf(*c).userTyped)
        return QString::fromStdString(exactNumber(factorOf(combinationInfoOf(*c).factors, box)));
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
    std::string& stored = state_.LimitState.text(box);
    const std::string typed = text.toStdString();
    entry::EntryResult result = checkBoxText(box, typed);
    // A factor divides: an empty factor box is as meaningless as a zero one.
    if (isFactorBox(box) && !result.value && !result.message)
        result.message = entry::kFactorAboveZero;
    if (result.message) {
        prompts_.beep();
        prompts_.message(u(result.message), MessageIcon::Information);
        stored.clear();
        recompute();
        return false;
    }
    if (stored == typed) return true;
    stored = typed;
    recompute();
    return true;
}

QString LimitStateForm::actionsCaption() const {
    return actionsPerMetre(state_.MethodCode) ? QStringLiteral("Azioni caratteristiche (kN/m)")
                                              : QStringLiteral("Azioni caratteristiche (kN)");
}

bool LimitStateForm::hasActions() const {
    const LimitStateInputs& in = state_.LimitState;
    for (LimitStateBox box : {LimitStateBox::PermanentStructural,
                              LimitStateBox::PermanentNonStructural, LimitStateBox::Variable})
        if (!in.text(box).empty()) return true;
    return false;
}

LimitStateCheck LimitStateForm::check() const {
    const LimitStateInputs& in = state_.LimitState;
    PartialFactors typed;
    typed.gammaG1 = valueOf(in, LimitStateBox::FactorG1);
    typed.gammaG2 = valueOf(in, LimitStateBox::FactorG2);
    typed.gammaQ = valueOf(in, LimitStateBox::FactorQ);
    typed.gammaPhi = valueOf(in, LimitStateBox::FactorPhi);
    typed.gammaCohesion = valueOf(in, LimitStateBox::FactorCohesion);
    typed.gammaUndrained = valueOf(in, LimitStateBox::FactorUndrained);
    typed.gammaR = valueOf(in, LimitStateBox::FactorR);
    std::optional<CharacteristicActions> actions;
    if (hasActions()) {
        actions = CharacteristicActions{valueOf(in, LimitStateBox::PermanentStructural),
                                        valueOf(in, LimitStateBox::PermanentNonStructural),
                                        valueOf(in, LimitStateBox::Variable)};
    }
    return limitStateCheckOf(combination().value_or(LimitStateCombination::Ntc2018), typed,
                             valueOf(in, LimitStateBox::SeismicCoefficient), actions);
}

void LimitStateForm::recompute() {
    if (view_) view_->beginRefill();
    computed_ = false;
    rows_ = columns_ = 1;
    columnHeaders_.clear();
    rowHeaders_.clear();
    const TableSize size = computeTableSize(state_);
    const LimitStateCheck c = check();
    // No table yet, no combination, or a custom factor the user emptied: nothing to show.
    if (combination() && tableFitsGrids(size) && state_.Result.GridRows > 0 &&
        !entry::factorsProblem(c.factors)) {
        runLimitStateCheck(sweepInputsOf(state_), c, result_);
        computed_ = true;
        rows_ = size.rows;
        columns_ = size.columns;
        for (float d : headerDepthsCm(state_, rows_ - 1))
            rowHeaders_.push_back(tableHeaderText("D = ", d, locale_));
        for (float b : headerWidthsCm(state_, columns_ - 1))
            columnHeaders_.push_back(tableHeaderText("B = ", b, locale_));
    }
    if (view_) view_->endRefill();
}

QString LimitStateForm::designActionText() const {
    if (!computed_ || !result_.ed) return {};
    const char* unit = actionsPerMetre(state_.MethodCode) ? " kN/m" : " kN";
    return QStringLiteral("Ed = ") + formatPicture(*result_.ed, "0.00", locale_) + u(unit);
}

QString LimitStateForm::factorsText() const {
    const PartialFactors f = check().factors;
    const struct {
        const char* name;
        double value;
    } factors[] = {{"γG1", f.gammaG1},  {"γG2", f.gammaG2},       {"γQ", f.gammaQ},
                   {"γφ'", f.gammaPhi}, {"γc'", f.gammaCohesion}, {"γcu", f.gammaUndrained},
                   {"γR", f.gammaR}};
    QString text;
    for (const auto& factor : factors) {
        if (!text.isEmpty()) text += QStringLiteral("   ");
        text += u(factor.name) + QStringLiteral(" = ") + shortestDouble(factor.value, locale_);
    }
    return text;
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
    if (k >= result_.widths || n >= result_.depths) return nullptr;
    return &result_.cell(k, n);
}

QString LimitStateForm::resistanceText(int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    const LimitStateCell* cell = cellAt(row, column);
    if (!cell || !cell->qRd) return {};
    return formatPicture(*cell->qRd, "0.0", locale_);
}

QString LimitStateForm::utilisationText(int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    const LimitStateCell* cell = cellAt(row, column);
    if (!cell || !cell->utilisation) return {};
    return formatPicture(*cell->utilisation, "0.00", locale_);
}

CellMark LimitStateForm::mark(int row, int column) const {
    const LimitStateCell* cell = cellAt(row, column);
    if (!cell) return CellMark::None;
    switch (cell->verdict) {
        case Verdict::NoValue:
            return CellMark::None;
        case Verdict::Fails:
            return CellMark::Fails;
        case Verdict::Passes:
            break;
    }
    return result_.smallestPassing[row - 1] == column - 1 ? CellMark::SmallestPassing
                                                          : CellMark::Passes;
}

}  // namespace terval
