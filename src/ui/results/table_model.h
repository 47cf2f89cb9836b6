#pragma once

#include <QAbstractTableModel>

namespace terval {

class TableForm;

// The table form's grid for a QTableView: model row r, column c is grid row r + 1, column c + 1,
// and the grid's header row and column are the view's header sections.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TableModel(const TableForm& form, QObject* parent = nullptr);

    // The form rewrites the whole grid at once, so one reset replaces a signal per cell.
    void beginRefill() { beginResetModel(); }
    void endRefill() { endResetModel(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    const TableForm& form_;
};

}  // namespace terval
