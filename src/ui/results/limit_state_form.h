#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "common/user_prompts.h"
#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/project_state.h"
#include "present/limit_state_output.h"
#include "present/limit_state_texts.h"
#include "present/limit_state_views.h"
#include "project/project.h"

namespace terval {

// What the form asks of the window that shows it.
class LimitStateFormView {
  public:
    virtual ~LimitStateFormView() = default;
    // Boxes, captions and tables changed: show them again.
    virtual void endRefill() = 0;
};

// The logic of the window "VERIFICA AGLI STATI LIMITE ULTIMI", without widgets: the combination,
// its factors, the actions table, γf, ψ2 and kh as boxes; the tables of the Qamm table's B x D
// grid, one view at a time. Its inputs live in the project.
//
// A text typed that its box's rule accepts is applied at once, so the tables always show the
// check of the boxes as they read; one the rule refuses (a comma, a letter) waits with the value
// the box had before the edit in force, the tables marked out of date and the rule's message
// shown beside them (no dialog: the keys that follow stay in the box), until Enter or leaving the
// box give its message and put that value back in the box.
class LimitStateForm {
  public:
    static constexpr const char* kCaption = "VERIFICA AGLI STATI LIMITE ULTIMI";

    LimitStateForm(Project& project, const QLocale& locale = QLocale::system());
    LimitStateForm(const LimitStateForm&) = delete;
    LimitStateForm& operator=(const LimitStateForm&) = delete;

    void setView(LimitStateFormView* view) { view_ = view; }

    // The list: its entries are "Nessuna verifica" then every combination's label.
    static QStringList combinationLabels();
    int combinationIndex() const;
    // Chooses an entry of the list and computes the check again.
    void chooseCombination(int index);
    std::optional<LimitStateCombination> combination() const;
    bool seismic() const;
    bool twoRuns() const;   // EC7 - DA1: both runs, the governing one per cell
    bool perMetre() const;  // the strip: actions per metre, M_L not used
    // Opening the window shows the project's check as it is: looking changes nothing (no
    // combination is chosen, the project stays unmodified, the report gains no page).
    void open();

    // --- Boxes ----------------------------------------------------------------------------------
    // A box's text: as typed while it waits; a factor box shows the combination's own factor
    // unless the combination is custom, and nothing without a combination.
    QString boxText(LimitStateBox box) const;
    bool boxEditable(LimitStateBox box) const;
    bool boxVisible(LimitStateBox box) const;
    // A key typed into a box: the text it holds now, applied when its rule accepts it.
    void typeBoxText(LimitStateBox box, const QString& text);
    // A text set at once: accepted (the check computed again), or refused with the box's message
    // and its last accepted value kept; false when refused.
    bool setBoxText(LimitStateBox box, const QString& text);
    // Enter or leaving the box (closing the window too): a text waiting is set, as setBoxText.
    void leaveBox(LimitStateBox box);

    // --- Actions table --------------------------------------------------------------------------
    QString actionsHeading() const;
    QString actionText(ActionCell cell) const;
    bool actionRowVisible(ActionRow row) const;  // E in the seismic combination only
    bool actionEditable(ActionCell cell) const;  // M_L not for the strip
    void typeActionText(ActionCell cell, const QString& text);
    bool setActionText(ActionCell cell, const QString& text);
    void leaveAction(ActionCell cell);
    HorizontalAlong along() const;
    void chooseAlong(HorizontalAlong along);

    // A box shows a text its rule has not accepted yet: the tables are those of the last accepted.
    bool pending() const { return !pendingBoxes_.empty() || !pendingActions_.empty(); }
    bool boxPending(LimitStateBox box) const { return pendingBoxes_.contains(box); }
    bool actionPending(ActionCell cell) const {
        return pendingActions_.contains(LimitStateInputs::placeOf(cell));
    }
    // The rules' messages of the texts waiting, each once: the note beside the tables.
    QStringList pendingMessages() const;

    // The check of the current inputs on the table of the project's last Calculate, run by the
    // project when an input changed; and the tables shown again after a Calculate.
    void recompute();
    void refresh();

    // True when the check has a result to show.
    bool computed() const { return computed_; }
    bool hasActions() const;
    const LimitStateResult& result() const;
    LimitStateSettings settings() const;
    // Why the check shows no tables (shown instead of them); empty when it runs.
    QString refusal() const;
    // kh ≥ tan φ'd in some cell of the seismic check: the kinematic factors are 0 there.
    QString kinematicNote() const;
    // The strip with a check: its actions are per metre of footing.
    QString perMetreNote() const;
    QStringList legend() const;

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
    // The tables, header row and column included, with the Qamm table's headers.
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString headerText(int row, int column) const;
    QString cellText(LimitStateView view, int row, int column) const;
    CellMark mark(LimitStateView view, int row, int column) const;
    // The current cell of the tables: the footing the report works out, kept with the project.
    void chooseCell(int row, int column);
    // The footing the report works out, as the tables' row and column (headers at 0), and the
    // note under the tables that says so.
    std::pair<int, int> workedCell() const;
    QString workedFootingNote() const;
    // Copia: the view tab-separated; "Esporta CSV...": its CSV through the save dialog, false when
    // cancelled or not written (after its message).
    QString copyText(LimitStateView view) const;
    bool exportCsv(LimitStateView view);

  private:
    Project& project_;
    ProjectState& state_;
    UserPrompts& prompts_;
    QLocale locale_;
    LimitStateFormView* view_ = nullptr;
    bool computed_ = false;
    int rows_ = 1, columns_ = 1;
    LimitStateTableFrame frame_;
    // Texts typed that their rule has not accepted yet, by box and by action cell.
    std::map<LimitStateBox, QString> pendingBoxes_;
    std::map<int, QString> pendingActions_;
    // The accepted texts of the boxes being edited, as they were when the edit began.
    std::map<LimitStateBox, QString> boxBefore_;
    std::map<int, QString> actionBefore_;
};

}  // namespace terval
