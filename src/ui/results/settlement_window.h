#pragma once

#include <QWidget>
#include <array>

#include "ui/results/settlement_form.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace terval {

class SettlementTableModel;
class SettlementGraphView;

// The window "Cedimenti (SLE)": widgets only, mirroring a SettlementForm.
class SettlementWindow : public QWidget, private SettlementFormView {
    Q_OBJECT
  public:
    // The tabs: the four tables, then the graph.
    static constexpr int kGraphTab = 4;

    explicit SettlementWindow(SettlementForm& form);
    ~SettlementWindow() override;

    // Shows the window beside `table`, the table window, when it is up.
    void showSettlements(const QWidget* table = nullptr);

    QLineEdit* box(SettlementBox b) const;
    QButtonGroup* pressureChoice() const { return pressure_; }
    QTabBar* views() const { return tabs_; }
    QTableView* table() const { return table_; }
    SettlementTableModel* model() const { return model_; }
    SettlementGraphView* graph() const { return graph_; }
    QLabel* note() const { return note_; }
    QLabel* refusal() const { return refusal_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* closeButton() const { return closeButton_; }

    void copyTable();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void endRefill() override;
    QWidget* buildInputs();
    QLineEdit* newBox(QWidget* parent, SettlementBox box);
    SettlementTable currentTable() const;
    bool graphShown() const;

    SettlementForm& form_;
    std::array<QLineEdit*, 3 * kMaxLayers + 3> boxes_{};
    std::array<QLabel*, kMaxLayers> layerLabels_{};
    QButtonGroup* pressure_ = nullptr;
    QLabel* note_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    SettlementTableModel* model_ = nullptr;
    SettlementGraphView* graph_ = nullptr;
    QLabel* refusal_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace terval
