#pragma once

#include <QWidget>

#include "ui/results/settlement_form.h"

namespace terval {

// The graph of the limited allowable pressure, painted from the form's model.
class SettlementGraphView : public QWidget {
    Q_OBJECT
  public:
    explicit SettlementGraphView(const SettlementForm& form, QWidget* parent);
    void reload();
    const SettlementGraphModel& model() const { return model_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const SettlementForm& form_;
    SettlementGraphModel model_;
};

}  // namespace terval
