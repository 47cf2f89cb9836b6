#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <vector>

#include "engine/sweep.h"
#include "model/project_state.h"
#include "ui/results/table_host.h"

namespace terval {

// The caption of the table window for a method.
QString tableCaption(MethodCode method);

// A header of the table: "B = 200", "D = 100" (cm), the prefix alone for a value that is not one.
QString tableHeaderText(const char* prefix, float cm, const QLocale& locale);

// The texts over the columns ("B = 100") and beside the rows ("D = 50") of a table with a header
// row and column: columns - 1 and rows - 1 of them. Every table over the B x D grid uses them.
struct TableHeaders {
    std::vector<QString> columns, rows;
};
TableHeaders tableHeadersOf(const ProjectState& state, int rows, int columns,
                            const QLocale& locale);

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
// table, writes the headers and runs the whole sweep, taking each cell as the sweep finishes it.
class TableForm {
  public:
    using SweepRunner = std::function<void(ProjectState&, CellListener*)>;

    static constexpr const char* kDesignCaption = "METODO DI TERZAGHI - TABELLA VALORI Qamm (t/mq)";

    // `sweep` defaults to the engine's RunSweep; tests may hand in their own cells.
    TableForm(ProjectState& state, TableHost& host, const QLocale& locale = QLocale::system(),
              SweepRunner sweep = {});
    TableForm(const TableForm&) = delete;
    TableForm& operator=(const TableForm&) = delete;

    // The window that mirrors the form; none while headless.
    void setView(TableFormView* view) { view_ = view; }

    // The window became the active window of the program.
    void activate();

    // The buttons. The first three run whatever the program connected to them.
    void parametersClicked();  // "Parametri di calcolo"
    void graphClicked();       // "GRAFICO"
    void printClicked();       // "STAMPA"
    void limitStateClicked();  // "Verifica SLU"
    void closeClicked();       // "Chiudi"
    void exportCsvClicked();   // "Esporta CSV..."
    void exportPdfClicked();   // "Esporta PDF..."
    void previewClicked();     // "Anteprima di stampa"

    std::function<void()> onParameters;
    std::function<void()> onGraph;
    std::function<void()> onPrint;
    std::function<void()> onLimitState;  // "Verifica SLU"
    // The sweep has filled the table again: what follows the table computes again.
    std::function<void()> onRefilled;
    std::function<void()> onExportCsv;
    std::function<void()> onExportPdf;
    std::function<void()> onPreview;
    // "Chiudi": the table is gone, and the windows that follow it go with it.
    std::function<void()> onClosed;

    // "Copia": the whole table, headers included, one line per row ended by "\n", cells separated
    // by tabs, numbers as the window shows them; a cell without a value (isQammValue) is empty,
    // so that a spreadsheet takes it as a table.
    QString copyText() const;

    const QString& caption() const { return caption_; }
    // The grid, header row and column included; (0, 0) is always empty.
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    QString text(int row, int column) const;
    const QLocale& locale() const { return locale_; }

  private:
    class CellSink;

    void resize(int rows, int columns);
    void storeCell(int row, int column, float value);

    ProjectState& state_;
    TableHost& host_;
    QLocale locale_;
    SweepRunner sweep_;
    TableFormView* view_ = nullptr;

    QString caption_ = kDesignCaption;
    int rows_ = 1;
    int columns_ = 1;
    std::vector<QString> columnHeaders_;  // index c - 1 for column c
    std::vector<QString> rowHeaders_;     // index r - 1 for row r
    // Cell values are kept as the sweep hands them and turned into text when shown: the text is a
    // function of the value alone, and a large table refills without formatting cells nobody sees.
    std::vector<float> cells_;  // (r - 1) * (columns - 1) + (c - 1)
    std::vector<bool> filled_;
};

}  // namespace terval
