#pragma once

#include <QWidget>

#include "ui/results/table_form.h"

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace terval {

class ActivationGate;
class TableModel;

// The Qamm table window `Form8`: widgets only, mirroring a TableForm.
//
// It is a window of its own with no parent: the main window is disabled while the table is up,
// and a disabled parent would disable the table with it.
class TableWindow : public QWidget, private TableFormView {
    Q_OBJECT
  public:
    explicit TableWindow(TableForm& form);
    ~TableWindow() override;

    // Shows the window and makes it the active window, whose activation runs the sweep.
    void showTable();

    TableForm& form() { return form_; }
    QTableView* grid() const { return grid_; }
    TableModel* model() const { return model_; }
    QPushButton* parametersButton() const { return parametersButton_; }
    QPushButton* graphButton() const { return graphButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* limitStateButton() const { return limitStateButton_; }
    QPushButton* settlementsButton() const { return settlementsButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QAction* exportCsvAction() const { return exportCsvAction_; }
    QAction* exportPdfAction() const { return exportPdfAction_; }
    QAction* previewAction() const { return previewAction_; }

    // "Copia" and Ctrl+C: the table on the clipboard.
    void copyTable();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect gridArea() const;
    void centre() override;
    void beginRefill() override;
    void endRefill() override;
    void hideWindow() override;

    TableForm& form_;
    TableModel* model_;
    ActivationGate* gate_;
    QTableView* grid_ = nullptr;
    QPushButton* parametersButton_;
    QPushButton* graphButton_;
    QPushButton* printButton_;
    QPushButton* limitStateButton_;
    QPushButton* settlementsButton_;
    QPushButton* closeButton_;
    QPushButton* copyButton_;
    QPushButton* exportButton_;
    QAction* exportCsvAction_;
    QAction* exportPdfAction_;
    QAction* previewAction_;
};

}  // namespace terval
