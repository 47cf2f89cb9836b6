/*
 * Serves one view of the check's tables to a QTableView by asking the form for each cell when the
 * view draws it: the text, right alignment, the mark's colour and bold for the smallest passing
 * width. The form's grid keeps its headers at row and column 0, so the model drops that row and
 * column and adds one to every index it passes to the form, and the headers come from them.
 * showView and reload reset the model, so the view asks for every cell and count again.
 */
#include "ui/results/limit_state_table_model.h"

#include <QColor>
#include <QFont>

namespace terval {

// The same RGB values appear in checkWindow's legend, so the two must change together for the
// legend to match the cells; None gives an invalid QColor.
QColor markColour(CellMark mark) {
    switch (mark) {
        case CellMark::Passes:
            return {198, 239, 206};
        case CellMark::SmallestPassing:
            return {99, 190, 123};
        case CellMark::Fails:
            return {255, 199, 206};
        case CellMark::None:
            break;
    }
    return {};
}

LimitStateTableModel::LimitStateTableModel(const LimitStateForm& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form) {}

void LimitStateTableModel::showView(LimitStateView view) {
    // view_ changes inside the reset, so the view asks again for counts, texts and colours of the
    // new view.
    beginResetModel();
    view_ = view;
    endResetModel();
}

void LimitStateTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int LimitStateTableModel::rowCount(const QModelIndex& parent) const {
    // One less than the form's rows because the form's row 0 holds the column headers; a form with
    // headers only gives 0 rows.
    return parent.isValid() ? 0 : form_.rows() - 1;
}

int LimitStateTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.columns() - 1;
}

QVariant LimitStateTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // The model's cell (0, 0) is the form's cell (1, 1), past the header row and column.
    const int row = index.row() + 1, column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return form_.cellText(view_, row, column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            const CellMark mark = form_.mark(view_, row, column);
            // An unmarked cell returns an empty QVariant so the view's own background shows.
            return mark == CellMark::None ? QVariant() : QVariant(markColour(mark));
        }
        case Qt::FontRole:
            if (form_.mark(view_, row, column) == CellMark::SmallestPassing) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant LimitStateTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // Column headers are the form's row 0 and row headers its column 0, shifted by one like the
    // cells.
    return orientation == Qt::Horizontal ? form_.headerText(0, section + 1)
                                         : form_.headerText(section + 1, 0);
}

}  // namespace terval
