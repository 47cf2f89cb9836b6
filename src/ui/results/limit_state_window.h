#pragma once

#include <QWidget>
#include <array>

#include "ui/results/limit_state_form.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace terval {

class LimitStateTableModel;

// The window "VERIFICA AGLI STATI LIMITE ULTIMI": widgets only, mirroring a LimitStateForm.
class LimitStateWindow : public QWidget, private LimitStateFormView {
    Q_OBJECT
  public:
    explicit LimitStateWindow(LimitStateForm& form);
    ~LimitStateWindow() override;

    // Opens the check as the project holds it and shows the window beside `table`, the
    // table window, when it is up.
    void showCheck(const QWidget* table = nullptr);

    QComboBox* combinationList() const { return combinations_; }
    QLineEdit* box(LimitStateBox b) const { return boxes_[static_cast<int>(b)]; }
    QLineEdit* actionBox(ActionCell c) const { return actions_[LimitStateInputs::placeOf(c)]; }
    QButtonGroup* alongChoice() const { return along_; }
    QTabBar* views() const { return tabs_; }
    QTableView* table() const { return table_; }
    LimitStateTableModel* model() const { return model_; }
    QLabel* note() const { return note_; }
    QLabel* refusal() const { return refusal_; }
    QLabel* workedFooting() const { return workedFooting_; }
    QLabel* perMetre() const { return perMetre_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* closeButton() const { return closeButton_; }

    // "Copia" and Ctrl+C: the shown table on the clipboard.
    void copyTable();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void endRefill() override;
    QGroupBox* buildActions();
    QGroupBox* buildFactors();
    QWidget* buildLegend();
    void connectBox(QLineEdit* edit, LimitStateBox box);
    void connectAction(QLineEdit* edit, ActionCell cell);
    LimitStateView currentView() const;
    void showWorkedCell();

    LimitStateForm& form_;
    QComboBox* combinations_ = nullptr;
    std::array<QLineEdit*, kLimitStateBoxes> boxes_{};
    std::array<QLabel*, kLimitStateBoxes> captions_{};
    std::array<QLineEdit*, kActionCells> actions_{};
    std::array<QLabel*, kActionRows> actionRows_{};
    std::array<QLabel*, kActionComponents> actionColumns_{};
    QGroupBox* actionsGroup_ = nullptr;
    QButtonGroup* along_ = nullptr;
    QLabel* factorsInUse_ = nullptr;
    QLabel* designAction_ = nullptr;
    QLabel* perMetre_ = nullptr;  // the strip's actions are per metre
    QLabel* note_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    LimitStateTableModel* model_ = nullptr;
    QLabel* refusal_ = nullptr;
    QLabel* workedFooting_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace terval
