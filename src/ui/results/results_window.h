#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/results/results_form.h"
#include "ui/results/results_table_model.h"
#include "ui/results/table_form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;
class QVBoxLayout;

namespace terval {

// A window of a result over the Qamm table's B x D grid, mirroring its ResultsForm: the
// description's boxes above, the note of the texts waiting, the tables as tabs (and a graph on a
// last tab, where the description has one), the refusal in their place, the legend, Copia,
// "Esporta CSV...", "Salva immagine..." of a graph and Chiudi; Esc closes it, and it opens beside
// the table window. A window of a new result is its description: the derived class builds its boxes
// and mirrors them.
class ResultsWindow : public QWidget, private ResultsFormView {
    Q_OBJECT
  public:
    // What a results window is besides its boxes.
    struct Description {
        const char* name = "";       // the window's object name
        QString title;               // its caption
        const char* tableName = "";  // the table's object name
        // The marks of the cells, by the number the form gives them; the legend shows them.
        std::vector<CellSwatch> swatches;
        QSize least;  // the size it opens at, at the least
    };

    ~ResultsWindow() override;

    // Opens the result as the project holds it and shows the window beside `table`, the table
    // window, when it is up.
    void showBeside(const QWidget* table = nullptr);

    QTabBar* views() const { return tabs_; }
    QTableView* table() const { return table_; }
    ResultsTableModel* model() const { return model_; }
    QLabel* note() const { return note_; }
    QLabel* refusal() const { return refusal_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // Beside "Esporta CSV..." where there is a graph; null without.
    QPushButton* graphButton() const { return graphButton_; }

    // "Copia" and Ctrl+C: the shown table on the clipboard.
    void copyTable();

  protected:
    ResultsWindow(ResultsForm& form, Description description);

    // Builds the window and shows the form in it: the derived window's constructor calls it once.
    void build();
    // The description's boxes, above the tables in the window's column.
    virtual void addInputs(QVBoxLayout* column) = 0;
    // A graph, shown on a last tab "Grafico" instead of the table; none by default.
    virtual QWidget* addGraph() { return nullptr; }
    // Lines under the tables, above the legend.
    virtual void addUnderTables(QVBoxLayout* /*column*/) {}
    // "Salva immagine..." with the graph shown: the graph as PNG or SVG through the save dialog;
    // false when cancelled or not written.
    virtual bool saveGraph() { return false; }
    // The boxes, the graph and the lines under the tables shown again from the form.
    virtual void refillInputs() = 0;
    virtual void refillGraph() {}
    virtual void refillUnderTables() {}

    // A box shows the form's text, set only when it differs so that its cursor stays.
    static void mirror(QLineEdit* edit, const QString& text);
    int currentTable() const;
    bool graphShown() const;

    void keyPressEvent(QKeyEvent* event) override;

  private:
    void endRefill() override;
    // The shown tab: its table or its graph, and the commands that apply to it.
    void showTab();
    void addLegend(QVBoxLayout* column);

    ResultsForm& form_;
    Description description_;
    int tableCount_ = 0;
    QLabel* note_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    ResultsTableModel* model_ = nullptr;
    QWidget* graph_ = nullptr;
    QLabel* refusal_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* graphButton_ = nullptr;
};

// A results window loaded at its first showing, shown beside the table window and hidden with it:
// without the table it has nothing to show, and the project may change (Nuovo, Apri, another
// check...) before the next one.
class ResultsWindowLauncher {
  public:
    using Load = std::function<std::unique_ptr<ResultsWindow>()>;
    ResultsWindowLauncher(TableForm& table, Load load);
    ResultsWindowLauncher(const ResultsWindowLauncher&) = delete;
    ResultsWindowLauncher& operator=(const ResultsWindowLauncher&) = delete;

    // Loads the window if it is not yet, and shows it beside `table` (ResultsWindow::showBeside).
    void show(const QWidget* table);
    bool shown() const { return window_ && window_->isVisible(); }
    // The loaded window, or null.
    ResultsWindow* window() const { return window_.get(); }
    // The window destroyed, before the forms and the project it shows.
    void unload() { window_.reset(); }

  private:
    Load load_;
    std::unique_ptr<ResultsWindow> window_;
};

}  // namespace terval
