#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <array>

#include "model/project_state.h"
#include "ui/results/parameters_form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace terval {

// The calculation-parameters window `FrmRISULTATI`: mirrors a ParametersForm, which it sets up
// from ProjectState when it is created.
class ParametersWindow : public QWidget {
    Q_OBJECT
  public:
    ParametersWindow(const ProjectState& state, const QLocale& locale = QLocale::system(),
                     QWidget* parent = nullptr);

    // "Parametri di calcolo" on the loaded window.
    void showAgain();

    const ParametersForm& form() const { return form_; }
    QComboBox* comboB() const { return comboB_; }
    QComboBox* comboD() const { return comboD_; }
    QLineEdit* field(ParamField f) const { return fields_[static_cast<int>(f)]; }
    QLabel* fieldLabel(ParamField f) const { return labels_[static_cast<int>(f)]; }
    QGroupBox* group(FactorGroup g) const { return groups_[static_cast<int>(g)]; }

  protected:
    // Esc closes it, as a dialog.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    void mirrorSetUp();
    void mirrorTexts();

    const ProjectState& state_;
    ParametersForm form_;
    QComboBox* comboB_ = nullptr;
    QComboBox* comboD_ = nullptr;
    std::array<QLineEdit*, kParamFieldCount> fields_{};
    std::array<QLabel*, kParamFieldCount> labels_{};
    std::array<QGroupBox*, kFactorGroupCount> groups_{};
};

// The "Parametri di calcolo" button of the table window: shows the parameters window, loading
// (and so setting up) it when the user has not opened it yet or has closed it.
class ParametersWindowLauncher {
  public:
    explicit ParametersWindowLauncher(const ProjectState& state,
                                      const QLocale& locale = QLocale::system());
    ~ParametersWindowLauncher();
    ParametersWindowLauncher(const ParametersWindowLauncher&) = delete;
    ParametersWindowLauncher& operator=(const ParametersWindowLauncher&) = delete;

    void show();
    // Closes (and so unloads) the window when it is loaded.
    void close();
    // The loaded window, or null.
    ParametersWindow* window() const { return window_; }

  private:
    const ProjectState& state_;
    QLocale locale_;
    QPointer<ParametersWindow> window_;
};

}  // namespace terval
