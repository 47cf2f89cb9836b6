/*
 * Project holds the input window's state without the window: the box texts, the layer grid's texts
 * and the option selections in state_, which the engine reads. Each setter opens a ChangeScope and
 * returns early when nothing changes; otherwise it marks the project modified and emits its
 * signal. Text setters also copy the texts the engine reads into state_.Selections and then run
 * the box's rule. clearProject and startAfresh reset everything through those same setters, then
 * call markUnmodified to record the current limit-state and settlement inputs as saved.
 */
#include "project/project.h"

#include <optional>

#include "common/number_text.h"
#include "model/method_table.h"
#include "project/project_scope.h"
#include "project/project_texts.h"

namespace terval {

using project_texts::u;

namespace {

int index(Box box) { return static_cast<int>(box); }

// Gives the texts "1" to last, and an empty list when last is below 1.
QStringList numberItems(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

bool isKnownMethod(MethodCode m) { return methodRowOf(m) != nullptr; }

// The friction angle of an undrained layer, which the box's own rule reads back: "0.0" as it has
// always read, or "0" where the user's number format takes the point for neither the decimal nor
// the group separator (French, Persian, Arabic formats).
QString undrainedPhiText(const QLocale& locale) {
    const QString text = QStringLiteral("0.0");
    const std::optional<double> value = readUserNumber(text, locale);
    // "0.0" is kept only if the user's locale reads it back as exactly zero; otherwise the text is
    // "0".
    return value && *value == 0 ? text : QStringLiteral("0");
}

}  // namespace

// A new project starts with drainage code "1", the first Top cell "0", the Terzaghi strip method,
// day, month and test number "1", and an unbounded water depth.
Project::Project(UserPrompts& prompts, const QLocale& locale, QObject* parent)
    : QObject(parent), prompts_(prompts), locale_(locale) {
    texts_[index(Box::DrainageCode)] = QStringLiteral("1");
    daTexts_[0] = QStringLiteral("0");
    state_.MethodCode = MethodCode::TerzaghiStrip;
    texts_[index(Box::Day)] = QStringLiteral("1");
    texts_[index(Box::Month)] = QStringLiteral("1");
    texts_[index(Box::TestNumber)] = QStringLiteral("1");
    state_.WaterDepth = kUnbounded;
}

// --- Texts -------------------------------------------------------------------------------------

void Project::setText(Box box, const QString& text) {
    ChangeScope scope(*this);
    // Day and Month take only their list items ("1" to "31" and "1" to "12"); any other text is
    // dropped and the box keeps its text.
    if ((box == Box::Day || box == Box::Month) && !listItems(box).contains(text)) return;
    QString& current = texts_[index(box)];
    // Writing the same text neither marks the project modified nor runs the rule.
    if (current == text) return;
    current = text;
    modified_ = true;
    // The engine's copy of the text is updated before the box's rule runs.
    syncSelectionTexts(box);
    runRule(box);
}

QString Project::text(Box box) const { return texts_[index(box)]; }

QString& Project::layerCell(LayerBox column, int row) {
    // Top reads daTexts_, which holds kMaxLayers + 1 rows; every other column indexes layerTexts_
    // by its enum value minus one, so those columns must follow Top in the enum.
    if (column == LayerBox::Top) return daTexts_[row];
    return layerTexts_[static_cast<int>(column) - 1][row];
}

void Project::setLayerText(LayerBox column, int row, const QString& text) {
    const int rows = column == LayerBox::Top ? kMaxLayers + 1 : kMaxLayers;
    // Rows outside the column's range are ignored before any ChangeScope opens.
    if (row < 0 || row >= rows) return;
    ChangeScope scope(*this);
    QString& current = layerCell(column, row);
    if (current == text) return;
    current = text;
    modified_ = true;
    runLayerRule(column, row);
}

QString Project::layerText(LayerBox column, int row) const {
    const int rows = column == LayerBox::Top ? kMaxLayers + 1 : kMaxLayers;
    if (row < 0 || row >= rows) return {};
    // The const_cast only reuses layerCell, and the cell is copied out without being written.
    return const_cast<Project*>(this)->layerCell(column, row);
}

QStringList Project::listItems(Box box) {
    switch (box) {
        case Box::TestNumber:
            return numberItems(20);
        case Box::Day:
            return numberItems(31);
        case Box::Month:
            return numberItems(12);
        default:
            return {};
    }
}

// The engine reads these texts and selections without the window.
void Project::syncSelectionTexts(Box box) {
    OptionSelections& s = state_.Selections;
    const std::string value = texts_[index(box)].toStdString();
    switch (box) {
        case Box::WidthMin:
            s.widthMinText = value;
            break;
        case Box::WidthMax:
            s.widthMaxText = value;
            break;
        case Box::WidthStep:
            s.widthStepText = value;
            break;
        case Box::Length:
            s.lengthText = value;
            break;
        case Box::DepthMin:
            s.depthMinText = value;
            break;
        case Box::WaterDepth:
            s.waterDepthText = value;
            break;
        default:
            break;
    }
}

void Project::requestFocus(Box box) { pendingFocus_ = Focus{false, box, LayerBox::Bottom, 0}; }

void Project::requestLayerFocus(LayerBox column, int row) {
    pendingFocus_ = Focus{true, Box::WidthMin, column, row};
}

// --- Options -----------------------------------------------------------------------------------

void Project::setMethod(MethodCode method) {
    // An unknown method, or the current one, is ignored without marking the project modified.
    if (!isKnownMethod(method) || method == state_.MethodCode) return;
    ChangeScope scope(*this);
    modified_ = true;
    state_.MethodCode = method;
    emit methodChosen(method);
}

bool Project::usesLength() const { return methodRow(state_.MethodCode).usesLength(); }

void Project::setDrainage(Drainage check) {
    if (check == state_.Selections.check) return;
    ChangeScope scope(*this);
    modified_ = true;
    // The option is selected before its rule runs: the angle rule sees the new check.
    state_.Selections.check = check;
    emit drainageChosen(check);
    // The other strength set stays as typed: the check only chooses which one the table reads.
    const bool drained = check == Drainage::Drained;
    // The drainage code box follows the check ("1" for drained, "2" otherwise) through setText, so
    // its rule runs as if the code had been typed.
    setText(Box::DrainageCode, drained ? QStringLiteral("1") : QStringLiteral("2"));
}

void Project::setWaterTable(bool present) {
    if (present == state_.Selections.waterTablePresent) return;
    ChangeScope scope(*this);
    modified_ = true;
    state_.Selections.waterTablePresent = present;
    emit waterTableChosen(present);
    // Turning the water table on asks for focus on its depth box; turning it off sets the depth to
    // unbounded, while the depth box keeps its text.
    if (present)
        requestFocus(Box::WaterDepth);
    else
        state_.WaterDepth = kUnbounded;
}

void Project::setLoad(LoadOption load) {
    if (load == state_.Selections.load) return;
    ChangeScope scope(*this);
    modified_ = true;
    state_.Selections.load = load;
    emit loadChosen(load);
    // Only a load inclined along B moves focus, to the vertical load box.
    if (load == LoadOption::InclinedB) requestFocus(Box::LoadVertical);
}

// --- Layer count -------------------------------------------------------------------------------

QStringList Project::layerCountItems() { return numberItems(kMaxLayers); }

bool Project::chooseLayerCount(int count) {
    // Counts outside 1 to kMaxLayers are refused, and the current count is accepted without any
    // change.
    if (count < 1 || count > kMaxLayers) return false;
    if (count == state_.LayerCount) return true;
    ChangeScope scope(*this);
    modified_ = true;
    state_.LayerCount = count;
    emit layerCountChosen(count);
    // A new count empties the Bottom box of every one of the kMaxLayers rows, not only the rows
    // now visible.
    for (int row = 0; row < kMaxLayers; ++row) setLayerText(LayerBox::Bottom, row, QString());
    return true;
}

bool Project::chooseLayerCountText(const QString& itemText) {
    const qsizetype found = layerCountItems().indexOf(itemText.trimmed());
    if (found < 0) return false;
    // The items run from "1" to kMaxLayers, so the found index plus one is the count; " 3 " is
    // trimmed, found at index 2 and gives 3.
    return chooseLayerCount(static_cast<int>(found) + 1);
}

QString Project::layerCountText() const {
    // A count of 0 shows as empty text.
    return state_.LayerCount > 0 ? QString::number(state_.LayerCount) : QString();
}

bool Project::isRowVisible(int row) const { return row >= 0 && row < state_.LayerCount; }

bool Project::isLayerBoxEnabled(LayerBox column, int row) const {
    // Top is never enabled; every other column is enabled on every row in range, whether that row
    // is visible or not.
    return row >= 0 && row < kMaxLayers && column != LayerBox::Top;
}

std::vector<LayerBox> strengthBoxesOf(Drainage condition) {
    if (condition == Drainage::Undrained) return {LayerBox::UndrainedCohesion};
    return {LayerBox::Cohesion, LayerBox::Phi};
}

std::vector<LayerBox> Project::checkedLayerBoxes() const {
    // The checked boxes come in this order: Bottom, then the current check's strength boxes, then
    // Gamma.
    std::vector<LayerBox> boxes{LayerBox::Bottom};
    for (LayerBox box : strengthBoxesOf(check())) boxes.push_back(box);
    boxes.push_back(LayerBox::Gamma);
    return boxes;
}

QString Project::checkedLayerText(LayerBox column, int row) const {
    // Under the undrained check, the drained columns are answered from the undrained set: Cohesion
    // gives the undrained cohesion, and Phi gives a zero angle in the user's format.
    if (check() == Drainage::Undrained) {
        if (column == LayerBox::Cohesion) return layerText(LayerBox::UndrainedCohesion, row);
        if (column == LayerBox::Phi) return undrainedPhiText(locale_);
    }
    return layerText(column, row);
}

void Project::markUnmodified() {
    modified_ = false;
    savedLimitState_ = state_.LimitState;
    savedSettlement_ = state_.Settlement;
}

// --- New and Exit ------------------------------------------------------------------------------

bool Project::newProject() {
    if (!prompts_.askYesNo(u(project_texts::kAskNew))) return false;
    clearProject();
    return true;
}

void Project::clearProject() {
    ChangeScope scope(*this);
    // Each box is emptied through setText, so its rule runs and the engine's copies are emptied
    // too.
    for (Box box :
         {Box::Client, Box::Site, Box::Locality, Box::WaterDepth, Box::Year, Box::WidthMin,
          Box::WidthMax, Box::WidthStep, Box::Length, Box::DepthMin, Box::DepthMax, Box::DepthStep,
          Box::SafetyFactor, Box::LoadVertical, Box::LoadHorizontalOrAngle, Box::EccentricityB,
          Box::EccentricityL, Box::SlopeAngle, Box::BaseTiltAngle})
        setText(box, QString());
    setText(Box::DrainageCode, QStringLiteral("1"));
    // chooseLayerCount empties the Bottom boxes only when the count changes; the loop below
    // empties every column's rows either way.
    chooseLayerCount(1);
    setDrainage(Drainage::Drained);
    for (int row = 0; row < kMaxLayers; ++row)
        for (LayerBox column : {LayerBox::Bottom, LayerBox::Cohesion, LayerBox::Phi,
                                LayerBox::Gamma, LayerBox::UndrainedCohesion})
            setLayerText(column, row, QString());
    setLayerText(LayerBox::Top, kMaxLayers, QString());
    keptFileLines_.clear();
    // The limit-state check belongs to the project too.
    state_.LimitState = LimitStateInputs{};
    state_.Settlement = SettlementInputs{};
    // The next table is the new project's: no check runs on the last one.
    calculatedInputs_.reset();
    // Recomputing after calculatedInputs_ is reset leaves no check or settlement result from the
    // earlier table.
    recomputeLimitState();
    recomputeSettlements();
    emit cleared();
    // A new project starts here: nothing in it is unsaved yet.
    markUnmodified();
}

void Project::startAfresh() {
    ChangeScope scope(*this);
    clearProject();
    // clearProject leaves the method, water table, load, test number and dates untouched, so they
    // are reset here.
    setMethod(MethodCode::TerzaghiStrip);
    setWaterTable(false);
    setLoad(LoadOption::Vertical);
    for (Box box : {Box::TestNumber, Box::Day, Box::Month}) setText(box, QStringLiteral("1"));
    chooseWorkedCell(std::nullopt);
    // markUnmodified runs again because the setters above mark the project modified.
    markUnmodified();
}

// Returns the user's answer; nothing is cleared or saved here.
bool Project::exitRequested() { return prompts_.askYesNo(u(project_texts::kAskExit)); }

}  // namespace terval
