/*
 * Serves one table of a ResultsForm to a Qt view by asking the form for texts, marks and headers
 * on each request instead of storing them. The form's row 0 and column 0 are its header row and
 * column, so every model index is shifted by one on its way to the form, and the model's counts
 * are one less than the form's. showTable resets the model, which tells the view of a switch of
 * table and of any change in the form alike.
 */
#include "ui/results/results_table_model.h"

#include <QFont>
#include <utility>

namespace terval {

ResultsTableModel::ResultsTableModel(const ResultsForm& form, std::vector<CellSwatch> swatches,
                                     QObject* parent)
    : QAbstractTableModel(parent), form_(form), swatches_(std::move(swatches)) {}

void ResultsTableModel::showTable(int table) {
    beginResetModel();
    table_ = table;
    endResetModel();
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const {
    // The form's first row is the header row, so a form of one row gives an empty table.
    return parent.isValid() ? 0 : form_.rows() - 1;
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.columns() - 1;
}

const CellSwatch* ResultsTableModel::swatchAt(const QModelIndex& index) const {
    // Any mark outside the swatch list, -1 included, gets no swatch, so the cell keeps the view's
    // default colour and font.
    const int mark = form_.cellMark(table_, index.row() + 1, index.column() + 1);
    return mark >= 0 && mark < static_cast<int>(swatches_.size()) ? &swatches_[mark] : nullptr;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return form_.cellText(table_, index.row() + 1, index.column() + 1);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            const CellSwatch* swatch = swatchAt(index);
            return swatch ? QVariant(swatch->colour) : QVariant();
        }
        case Qt::FontRole: {
            const CellSwatch* swatch = swatchAt(index);
            if (!swatch || !swatch->bold) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? form_.headerText(0, section + 1)
                                         : form_.headerText(section + 1, 0);
}

}  // namespace terval
