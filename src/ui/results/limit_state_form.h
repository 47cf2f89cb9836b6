#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/project_state.h"
#include "present/limit_state_output.h"
#include "present/limit_state_texts.h"
#include "present/limit_state_views.h"
#include "project/project.h"
#include "ui/results/results_form.h"

namespace terval {

// The window "VERIFICA AGLI STATI LIMITE ULTIMI" as a results form: the combination, its factors,
// the actions table, γf, ψ2 and kh as boxes; the tables of the Qamm table's B x D grid by view
// (qRd, Nd / Rd, Hd / Rh,d, the verdict, the governing run). Its inputs live in the project.
class LimitStateForm : public ResultsForm {
  public:
    static constexpr const char* kCaption = "VERIFICA AGLI STATI LIMITE ULTIMI";
    // The marks of the cells, in the order of the legend's swatches.
    static constexpr CellMark kMarks[] = {CellMark::Passes, CellMark::SmallestPassing,
                                          CellMark::Fails};

    LimitStateForm(Project& project, const QLocale& locale = QLocale::system());

    // The list: its entries are "Nessuna verifica" then every combination's label.
    static QStringList combinationLabels();
    int combinationIndex() const;
    // Chooses an entry of the list and computes the check again.
    void chooseCombination(int index);
    std::optional<LimitStateCombination> combination() const;
    bool seismic() const;
    // kh, ψ2 and the row E are read: the seismic combination, or NTC 2018 with named conditions.
    bool takesSeismicData() const;
    // The drainage conditions as the list names them: "Lungo termine (drenata)", "Breve termine
    // (non drenata)", "Breve e lungo termine".
    static QStringList conditionLabels();
    // The condition chosen in the list; -1 where none is (a project saved before the choice: the
    // Qamm table's drainage).
    int conditionIndex() const;
    void chooseCondition(int index);
    // What the tables show: "Inviluppo" (each cell the governing run's), then each run by name;
    // empty for a single run.
    QStringList shownLabels() const;
    int shownIndex() const;  // in shownLabels: 0 the envelope
    void chooseShown(int index);
    bool twoRuns() const;   // EC7 - DA1: both runs, the governing one per cell
    bool perMetre() const;  // the strip: actions per metre, M_L not used

    // --- Boxes ----------------------------------------------------------------------------------
    // A box's text: as typed while it waits; a factor box shows the combination's own factor
    // unless the combination is custom, and nothing without a combination.
    QString boxText(LimitStateBox box) const;
    bool boxEditable(LimitStateBox box) const;
    bool boxVisible(LimitStateBox box) const;
    void typeBoxText(LimitStateBox box, const QString& text) { typeText(placeOf(box), text); }
    bool setBoxText(LimitStateBox box, const QString& text) { return setText(placeOf(box), text); }
    void leaveBox(LimitStateBox box) { leave(placeOf(box)); }
    bool boxPending(LimitStateBox box) const { return pendingAt(placeOf(box)); }

    // --- Actions table --------------------------------------------------------------------------
    QString actionsHeading() const;
    QString actionText(ActionCell cell) const;
    bool actionRowVisible(ActionRow row) const;  // E in the seismic combination only
    bool actionEditable(ActionCell cell) const;  // M_L not for the strip
    void typeActionText(ActionCell cell, const QString& text) { typeText(placeOf(cell), text); }
    bool setActionText(ActionCell cell, const QString& text) {
        return setText(placeOf(cell), text);
    }
    void leaveAction(ActionCell cell) { leave(placeOf(cell)); }
    bool actionPending(ActionCell cell) const { return pendingAt(placeOf(cell)); }
    HorizontalAlong along() const;
    void chooseAlong(HorizontalAlong along);

    // --- Sliding --------------------------------------------------------------------------------
    // δd's rule, k (editable with δd = k φ'd), φ'cv,k of each layer in use (editable with
    // δd = φ'cv,d; layer from 0) and water or air at the interface.
    BaseFriction baseFriction() const;
    void chooseBaseFriction(BaseFriction friction);
    QString frictionFractionText() const;
    bool frictionFractionEditable() const;
    void typeFrictionFraction(const QString& text) { typeText(kFractionPlace, text); }
    bool setFrictionFraction(const QString& text) { return setText(kFractionPlace, text); }
    void leaveFrictionFraction() { leave(kFractionPlace); }
    int layerCount() const;
    QString criticalAngleText(int layer) const;
    bool criticalAnglesEditable() const;
    void typeCriticalAngle(int layer, const QString& text) { typeText(anglePlace(layer), text); }
    bool setCriticalAngle(int layer, const QString& text) {
        return setText(anglePlace(layer), text);
    }
    void leaveCriticalAngle(int layer) { leave(anglePlace(layer)); }
    bool interfaceWater() const;
    void chooseInterfaceWater(bool water);

    // The check of the current inputs on the table of the project's last Calculate, run by the
    // project when an input changed.
    void recompute();

    bool hasActions() const;
    const LimitStateResult& result() const;
    LimitStateSettings settings() const;
    // Why the check shows no tables (shown instead of them); empty when it runs.
    QString refusal() const override;
    // kh ≥ tan φ'd in some cell of the seismic check: the kinematic factors are 0 there.
    QString kinematicNote() const;
    // The strip with a check: its actions are per metre of footing.
    QString perMetreNote() const;
    QStringList legend() const override;

    // "Ed = 485 kN" (or kN/m), empty without actions; EC7 - DA1: "Comb. 1: Ed = ...     Comb. 2:
    // Ed = ...".
    QString designActionText() const;
    // The factors in use: "γG1 = 1.3   γG2 = 1.5 ..."; empty without a combination. EC7 - DA1: a
    // line per run, "Comb. 1: γG1 = 1,35 ..." and "Comb. 2: γG1 = 1 ...".
    QString factorsText() const;

    // --- Tables ---------------------------------------------------------------------------------
    // Whether a view has anything to show: the utilisations and the verdict need actions, the
    // governing run EC7 - DA1.
    bool viewAvailable(LimitStateView view) const;
    QString cellText(LimitStateView view, int row, int column) const {
        return ResultsForm::cellText(static_cast<int>(view), row, column);
    }
    // The current cell of the tables: the footing the report works out, kept with the project.
    void chooseCell(int row, int column);
    // The footing the report works out, as the tables' row and column (headers at 0), and the
    // note under the tables that says so.
    std::pair<int, int> workedCell() const;
    QString workedFootingNote() const;
    QString copyText(LimitStateView view) const {
        return ResultsForm::copyText(static_cast<int>(view));
    }
    bool exportCsv(LimitStateView view) { return ResultsForm::exportCsv(static_cast<int>(view)); }

    QStringList tableTitles() const override;
    bool tableShown(int table) const override;
    bool tableAvailable(int table) const override;
    QStringList notes() const override;

  private:
    // The boxes first, then the actions table's cells, as places of the results form.
    static int placeOf(LimitStateBox box) { return static_cast<int>(box); }
    static int placeOf(ActionCell cell) {
        return kLimitStateBoxes + LimitStateInputs::placeOf(cell);
    }
    static bool isAction(int place) {
        return place >= kLimitStateBoxes && place < kLimitStateBoxes + int{kActionCells};
    }
    // Then k and the layers' φ'cv,k.
    static constexpr int kFractionPlace = kLimitStateBoxes + int{kActionCells};
    static int anglePlace(int layer) { return kFractionPlace + 1 + layer; }
    static bool isSliding(int place) { return place >= kFractionPlace; }
    QString slidingStoredText(int place) const;
    TypedText readSlidingTyped(int place, const QString& text) const;
    bool applySliding(int place, const QString& text);
    static ActionCell actionAt(int place);
    QString storedText(int place) const override;
    TypedText readTyped(int place, const QString& text) const override;
    bool apply(int place, const QString& text) override;

    // The check's result and its views.
    const GridExtent* resultExtent() const override;
    QString cellTextAt(int table, int k, int n) const override;
    int cellMarkAt(int table, int k, int n) const override;
    std::string tableText(int table) const override;
    std::string tableCsv(int table) const override;
    PlanShape plan() const;

    const ProjectState& state_;
    int shownRun_ = -1;  // -1: the envelope
    // The run shown alone, as last taken from the project's result (`singleStamp_`: its count of
    // checks then).
    mutable LimitStateResult single_;
    mutable int singleStamp_ = -1;
};

}  // namespace terval
