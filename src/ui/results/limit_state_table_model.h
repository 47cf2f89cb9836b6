#pragma once

#include <QAbstractTableModel>

#include "ui/results/limit_state_form.h"

namespace terval {

// One view of the check's tables (qRd, Nd / Rd, ...) for a QTableView: texts, colours and the
// bold smallest passing width straight from the form, so that a large table is not copied into
// items on every key typed.
class LimitStateTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    LimitStateTableModel(const LimitStateForm& form, QObject* parent);

    void showView(LimitStateView view);
    LimitStateView view() const { return view_; }
    // The form changed: every cell again.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const LimitStateForm& form_;
    LimitStateView view_ = LimitStateView::Resistance;
};

// The colours of the marks, shared with the legend.
QColor markColour(CellMark mark);

}  // namespace terval
