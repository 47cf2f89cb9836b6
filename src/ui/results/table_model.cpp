/*
 * Exposes the form's grid to a QTableView, shifting indices by one so grid row 0 and column 0
 * become header sections. Cells are selectable but not editable and are right-aligned; headers are
 * left-aligned. The model reads the form on every call and stores no cells.
 */
#include "ui/results/table_model.h"

#include "ui/results/table_form.h"

namespace terval {

TableModel::TableModel(const TableForm& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form) {}

int TableModel::rowCount(const QModelIndex& parent) const {
    // A grid of 3 rows and 4 columns gives a 2 x 3 model. A valid parent gets 0, which keeps the
    // model flat.
    return parent.isValid() ? 0 : form_.rows() - 1;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.columns() - 1;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return form_.text(index.row() + 1, index.column() + 1);
    // Numbers stand to the right, as in a grid of figures.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole) {
        // Horizontal section 0 reads grid cell (0, 1) and vertical section 0 reads (1, 0), so the
        // corner cell (0, 0) is never requested.
        return orientation == Qt::Horizontal ? form_.text(0, section + 1)
                                             : form_.text(section + 1, 0);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace terval
