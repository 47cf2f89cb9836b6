#pragma once

#include <array>
#include <functional>

#include "ui/results/results_window.h"
#include "ui/results/settlement_form.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace terval {

class SettlementGraphView;

// The window "Cedimenti (SLE)": the settlements' boxes over a results window, and their graph.
class SettlementWindow : public ResultsWindow {
    Q_OBJECT
  public:
    // The tabs: the four tables, then the graph.
    static constexpr int kGraphTab = 4;

    explicit SettlementWindow(SettlementForm& form);

    // The project's name, for the title of the graph's saved image (GraphWindow::projectName).
    std::function<QString()> projectName;

    QLineEdit* box(SettlementBox b) const { return boxes_[b.place()]; }
    QButtonGroup* pressureChoice() const { return pressure_; }
    SettlementGraphView* graph() const { return graphView_; }

    // "Salva immagine...": the graph as the window shows it, PNG or SVG by the name's extension.
    bool saveGraph() override;

  private:
    void addInputs(QVBoxLayout* column) override;
    QWidget* addGraph() override;
    void refillInputs() override;
    void refillGraph() override;
    QLineEdit* newBox(QWidget* parent, SettlementBox box);

    SettlementForm& form_;
    std::array<QLineEdit*, 3 * kMaxLayers + 3> boxes_{};
    std::array<QLabel*, kMaxLayers> layerLabels_{};
    QButtonGroup* pressure_ = nullptr;
    SettlementGraphView* graphView_ = nullptr;
};

}  // namespace terval
