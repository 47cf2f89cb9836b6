#pragma once

#include <QAbstractTableModel>
#include <QWidget>

#include "ui/results/settlement_form.h"

namespace terval {

// One settlement table for a QTableView, straight from the form; the cells where the settlement
// governs the allowable pressure are coloured on the limited table.
class SettlementTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    SettlementTableModel(const SettlementForm& form, QObject* parent);

    void showTable(SettlementTable table);
    SettlementTable shownTable() const { return table_; }
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const SettlementForm& form_;
    SettlementTable table_ = SettlementTable::Oedometric;
};

// The colour of a cell where the settlement governs, shared with the legend.
QColor settlementGovernsColour();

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
