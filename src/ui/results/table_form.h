#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "model/project_state.h"
#include "present/qamm_table.h"
#include "ui/results/table_host.h"

namespace terval {

// What the form asks of the window that shows it.
class TableFormView {
  public:
    virtual ~TableFormView() = default;
    virtual void centre() = 0;
    // Everything the window shows (caption, size, headers, cells) is about to change...
    virtual void beginRefill() = 0;
    // ...and is now final.
    virtual void endRefill() = 0;
    virtual void hideWindow() = 0;
};

// The logic of the Qamm table window `Form8`, without widgets: on every activation it sizes the
// table, writes the headers and shows the cells of the project's last Calculate.
class TableForm {
  public:
    static constexpr const char* kDesignCaption = "METODO DI TERZAGHI - TABELLA VALORI Qamm (t/mq)";

    TableForm(const ProjectState& state, TableHost& host,
              const QLocale& locale = QLocale::system());
    TableForm(const TableForm&) = delete;
    TableForm& operator=(const TableForm&) = delete;

    // The window that mirrors the form; none while headless.
    void setView(TableFormView* view) { view_ = view; }

    // The window became the active window of the program.
    void activate();

    // The buttons. The first three run whatever the program connected to them.
    void parametersClicked();   // "Parametri di calcolo"
    void graphClicked();        // "GRAFICO"
    void printClicked();        // "STAMPA"
    void limitStateClicked();   // "Verifica SLU"
    void settlementsClicked();  // "Cedimenti SLE"
    void closeClicked();        // "Chiudi", and the window's close box
    void exportCsvClicked();    // "Esporta CSV..."
    void exportPdfClicked();    // "Esporta PDF..."
    void previewClicked();      // "Anteprima di stampa"

    std::function<void()> onParameters;
    std::function<void()> onGraph;
    std::function<void()> onPrint;
    std::function<void()> onLimitState;   // "Verifica SLU"
    std::function<void()> onSettlements;  // "Cedimenti SLE"
    std::function<void()> onExportCsv;
    std::function<void()> onExportPdf;
    std::function<void()> onPreview;

    // A result window opened from the table (parameters, graph, the check...) closes with it:
    // `close` closes that window when it is up and does nothing otherwise. Run in the order
    // given, after the table is hidden and before the main window is handed back, so that no
    // result window outlives the results it shows.
    void closesWith(std::function<void()> close) { followers_.push_back(std::move(close)); }

    // "Copia": the whole table, headers included, one line per row ended by "\n", cells separated
    // by tabs, numbers as the window shows them; a cell without a value is empty,
    // so that a spreadsheet takes it as a table.
    QString copyText() const;

    const QString& caption() const { return caption_; }
    // The grid, header row and column included; (0, 0) is always empty.
    int rows() const { return table_.rows(); }
    int columns() const { return table_.columns(); }
    QString text(int row, int column) const { return table_.text(row, column); }
    const QammTable& table() const { return table_; }
    const QLocale& locale() const { return locale_; }

  private:
    const ProjectState& state_;
    TableHost& host_;
    QLocale locale_;
    TableFormView* view_ = nullptr;

    QString caption_ = kDesignCaption;
    QammTable table_;
    std::vector<std::function<void()>> followers_;
};

}  // namespace terval
