#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>

#include "common/user_prompts.h"
#include "model/grid_extent.h"
#include "present/limit_state_output.h"
#include "project/project.h"

namespace terval {

// What the form asks of the window that shows it.
class ResultsFormView {
  public:
    virtual ~ResultsFormView() = default;
    // Boxes, captions and tables changed: show them again.
    virtual void endRefill() = 0;
};

// A text typed into a box as its rule reads it: taken at once, or waiting with the message the
// note beside the tables gives (none for a text that is no value yet, an empty ratio say).
struct TypedText {
    bool taken = false;
    const char* message = nullptr;
};

// The logic shared by the windows of a result over the Qamm table's B x D grid (the check, the
// settlements), without widgets: their boxes applied as typed, the texts their rules refuse
// waiting, the tables of the result one at a time with the Qamm table's headers, Copia and
// "Esporta CSV...". A results form is its description: the texts of its boxes and the rules that
// take them, its tables and the texts of their cells.
//
// A text typed that its box's rule accepts is applied at once, so the tables always show the
// result of the boxes as they read; one the rule refuses (a comma, a letter) waits with the value
// the box had before the edit in force, the tables marked out of date and the rule's message shown
// beside them (no dialog: the keys that follow stay in the box), until Enter or leaving the box
// give its message and put that value back in the box.
class ResultsForm {
  public:
    ResultsForm(Project& project, const QLocale& locale);
    virtual ~ResultsForm() = default;
    ResultsForm(const ResultsForm&) = delete;
    ResultsForm& operator=(const ResultsForm&) = delete;

    void setView(ResultsFormView* view) { view_ = view; }
    const QLocale& locale() const { return locale_; }
    UserPrompts& prompts() const { return prompts_; }

    // Opening the window shows the project's result as it is: looking changes nothing.
    void open() { refresh(); }
    // The tables shown again (after a Calculate, or an input changed).
    void refresh();
    // True when there is a result to show.
    bool computed() const { return computed_; }

    // --- Boxes, by their place in the description ------------------------------------------------
    // A key typed into a box: the text it holds now, applied when its rule accepts it.
    void typeText(int place, const QString& text);
    // A text set at once: accepted, or refused with its message and the last accepted value kept;
    // false when refused.
    bool setText(int place, const QString& text);
    // Enter or leaving the box (closing the window too): a text waiting is set, as setText.
    void leave(int place);
    // A box shows a text its rule has not accepted yet: the tables are those of the last accepted.
    bool pending() const { return !pending_.empty(); }
    bool pendingAt(int place) const { return pending_.contains(place); }
    std::optional<QString> pendingText(int place) const;
    // The rules' messages of the texts waiting, each once: the note beside the tables.
    QStringList pendingMessages() const;

    // --- What the window shows
    // --------------------------------------------------------------------- The tabs: the tables'
    // titles (a graph, where there is one, comes after them).
    virtual QStringList tableTitles() const = 0;
    // Whether a table is a tab at all, and whether it has anything to show.
    virtual bool tableShown(int /*table*/) const { return true; }
    virtual bool tableAvailable(int /*table*/) const { return true; }
    // Why there are no tables (shown in their place); empty when they are shown.
    virtual QString refusal() const = 0;
    // The notes beside the tables other than the pending texts' (empty: none).
    virtual QStringList notes() const { return {}; }
    // Under the tables: what the marks mean and what the result took.
    virtual QStringList legend() const = 0;

    // The tables, header row and column included, with the Qamm table's headers.
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString headerText(int row, int column) const;
    QString cellText(int table, int row, int column) const;
    // The mark of a cell (the window's swatch of that number, its colour and weight); -1 for none.
    int cellMark(int table, int row, int column) const;
    // Copia: the table tab-separated; "Esporta CSV...": its CSV through the save dialog, false when
    // cancelled or not written (after its message).
    QString copyText(int table) const;
    bool exportCsv(int table);

  protected:
    Project& project() const { return project_; }
    // The texts waiting are forgotten: they belonged to inputs no longer shown.
    void forgetPending();
    // The Qamm table's headers (widths and depths in cm) over the table's extent.
    const GridFrame& frame() const { return frame_; }

    // The description of a window: its result, its boxes' texts and rules, its cells.
    // The extent the result was computed over; null without a result.
    virtual const GridExtent* resultExtent() const = 0;
    template <class Result>
    static const GridExtent* extentOf(const Result* result) {
        return result ? &result->extent : nullptr;
    }
    // The result, or an empty one (no cells) before there is one.
    template <class Result>
    static const Result& resultOrNone(const Result* result) {
        static const Result none;
        return result ? *result : none;
    }
    virtual QString storedText(int place) const = 0;
    virtual TypedText readTyped(int place, const QString& text) const = 0;
    // The project takes the text: false when the rule refused it (after its message).
    virtual bool apply(int place, const QString& text) = 0;
    // A cell of the result (k across the widths, n down the depths), of a computed result.
    virtual QString cellTextAt(int table, int k, int n) const = 0;
    virtual int cellMarkAt(int /*table*/, int /*k*/, int /*n*/) const { return -1; }
    virtual std::string tableText(int table) const = 0;
    virtual std::string tableCsv(int table) const = 0;

  private:
    Project& project_;
    UserPrompts& prompts_;
    QLocale locale_;
    ResultsFormView* view_ = nullptr;
    bool computed_ = false;
    int rows_ = 1, columns_ = 1;
    GridFrame frame_;
    std::map<int, QString> pending_;  // texts typed that their rule has not accepted, by place
    std::map<int, QString> before_;   // the accepted texts of the boxes being edited, by place
};

}  // namespace terval
