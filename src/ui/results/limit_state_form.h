#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/user_prompts.h"
#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/project_state.h"
#include "present/limit_state_texts.h"
#include "project/limit_state/check_settings.h"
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
// its factors, the actions and kh as boxes checked as typed; the qRd and Ed / Rd tables of the
// Qamm table's B x D grid. Its inputs live in ProjectState::LimitState.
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
    // Opening the window chooses NTC 2018 when no check was chosen yet, then computes.
    void open();

    // A box's text: the combination's own factors for a factor box unless the combination is
    // custom, the typed text otherwise.
    QString boxText(LimitStateBox box) const;
    bool boxEditable(LimitStateBox box) const;
    bool boxVisible(LimitStateBox box) const;
    // A text typed into a box: accepted (and the check computed again), or refused with the box's
    // message and the box emptied; false when refused.
    bool setBoxText(LimitStateBox box, const QString& text);
    // "Azioni caratteristiche (kN)", or (kN/m) for the strip.
    QString actionsCaption() const;

    // The check of the current inputs on the table of the project's last Calculate, run by the
    // project when an input changed; and the tables shown again after a Calculate.
    void recompute();
    void refresh();

    // True when the check has a result to show.
    bool computed() const { return computed_; }
    bool hasActions() const;
    const LimitStateResult& result() const;
    LimitStateSettings settings() const;

    // "Ed = 485 kN" (or kN/m), empty without actions.
    QString designActionText() const;
    // The factors in use: "γG1 = 1.3   γG2 = 1.5 ...".
    QString factorsText() const;

    // The two tables, header row and column included, with the Qamm table's headers; cells
    // without a value are empty.
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString headerText(int row, int column) const;
    QString resistanceText(int row, int column) const;   // qRd, kPa
    QString utilisationText(int row, int column) const;  // Ed / Rd
    CellMark mark(int row, int column) const;

  private:
    const LimitStateCell* cellAt(int row, int column) const;

    Project& project_;
    ProjectState& state_;
    UserPrompts& prompts_;
    QLocale locale_;
    LimitStateFormView* view_ = nullptr;
    bool computed_ = false;
    int rows_ = 1, columns_ = 1;
    std::vector<QString> columnHeaders_, rowHeaders_;
};

}  // namespace terval
