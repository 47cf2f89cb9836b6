/*
 * Declares the window that sets the limit-state check's inputs above the results window's tables
 * and keeps a pointer to each input widget. The build methods create the widgets once, owned by Qt
 * parents inside the window, and store them in the fields and arrays; the refill methods copy the
 * form's state onto them. The public accessors hand out those widgets, looked up by the same box,
 * action cell or layer indices the form uses.
 */
#pragma once

#include <array>

#include "ui/results/limit_state_form.h"
#include "ui/results/results_window.h"

// Only pointers to these widgets are stored, so forward declarations keep their headers out of
// this header.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace terval {

// The window "VERIFICA AGLI STATI LIMITE ULTIMI": the check's boxes over a results window.
class LimitStateWindow : public ResultsWindow {
    Q_OBJECT
  public:
    // The form is held by reference and must outlive the window.
    explicit LimitStateWindow(LimitStateForm& form);

    QComboBox* combinationList() const { return combinations_; }
    QComboBox* conditionList() const { return conditions_; }
    QComboBox* shownList() const { return shown_; }
    // Indexed by the box's enum value.
    QLineEdit* box(LimitStateBox b) const { return boxes_[static_cast<int>(b)]; }
    QLineEdit* actionBox(ActionCell c) const { return actions_[LimitStateInputs::placeOf(c)]; }
    QButtonGroup* alongChoice() const { return along_; }
    QLabel* workedFooting() const { return workedFooting_; }
    QLabel* perMetre() const { return perMetre_; }
    QButtonGroup* frictionChoice() const { return friction_; }
    QLineEdit* frictionFractionBox() const { return fraction_; }
    // layer is not checked and must lie in 0..kMaxLayers - 1.
    QLineEdit* criticalAngleBox(int layer) const { return criticalAngles_[layer]; }
    QCheckBox* interfaceWaterChoice() const { return interfaceWater_; }

  private:
    void addInputs(QVBoxLayout* column) override;
    void addUnderTables(QVBoxLayout* column) override;
    void refillInputs() override;
    void refillUnderTables() override;
    QGroupBox* buildActions();
    QGroupBox* buildFactors();
    QGroupBox* buildSliding();
    void refillSliding();
    void connectBox(QLineEdit* edit, LimitStateBox box);
    void connectAction(QLineEdit* edit, ActionCell cell);

    LimitStateForm& form_;
    QComboBox* combinations_ = nullptr;
    QComboBox* conditions_ = nullptr;
    QComboBox* shown_ = nullptr;
    // Filled by buildActions, for the unit weight, ψ2 and kh, and by buildFactors, for the partial
    // factors; captions_ shares the same index.
    std::array<QLineEdit*, kLimitStateBoxes> boxes_{};
    std::array<QLabel*, kLimitStateBoxes> captions_{};
    // Indexed by LimitStateInputs::placeOf of each action cell.
    std::array<QLineEdit*, kActionCells> actions_{};
    std::array<QLabel*, kActionRows> actionRows_{};
    std::array<QLabel*, kActionComponents> actionColumns_{};
    QGroupBox* actionsGroup_ = nullptr;
    QButtonGroup* along_ = nullptr;
    QLabel* factorsInUse_ = nullptr;
    QLabel* designAction_ = nullptr;
    QLabel* perMetre_ = nullptr;  // the strip's actions are per metre
    QLabel* workedFooting_ = nullptr;
    // Sliding: δd's rule, k, φ'cv,k of each layer, water or air at the interface.
    QButtonGroup* friction_ = nullptr;
    QLineEdit* fraction_ = nullptr;
    // One caption and one box for every possible layer; refillSliding hides those past layerCount.
    std::array<QLabel*, kMaxLayers> angleCaptions_{};
    std::array<QLineEdit*, kMaxLayers> criticalAngles_{};
    QCheckBox* interfaceWater_ = nullptr;
};

}  // namespace terval
