#pragma once

#include <QWidget>
#include <array>

#include "ui/results/limit_state_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace terval {

// The window "VERIFICA AGLI STATI LIMITE ULTIMI": widgets only, mirroring a LimitStateForm.
class LimitStateWindow : public QWidget, private LimitStateFormView {
    Q_OBJECT
  public:
    explicit LimitStateWindow(LimitStateForm& form);
    ~LimitStateWindow() override;

    // Opens the check (NTC 2018 when none was chosen) and shows the window.
    void showCheck();

    QComboBox* combinationList() const { return combinations_; }
    QLineEdit* box(LimitStateBox b) const { return boxes_[static_cast<int>(b)]; }
    QTabWidget* views() const { return views_; }
    QTableWidget* resistanceTable() const { return resistance_; }
    QTableWidget* utilisationTable() const { return utilisation_; }

  private:
    void endRefill() override;
    void fillTable(QTableWidget* table, bool utilisation);

    LimitStateForm& form_;
    QComboBox* combinations_;
    std::array<QLineEdit*, kLimitStateBoxes> boxes_{};
    std::array<QLabel*, kLimitStateBoxes> captions_{};
    QLabel* actionsCaption_;
    QLabel* factorsInUse_;
    QLabel* designAction_;
    QTabWidget* views_;
    QTableWidget* resistance_;
    QTableWidget* utilisation_;
};

}  // namespace terval
