#include "ui/results/settlement_views.h"

#include <QColor>
#include <QPainter>

#include "graph/screen_graph.h"

namespace terval {

QColor settlementGovernsColour() { return {255, 221, 170}; }

SettlementTableModel::SettlementTableModel(const SettlementForm& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form) {}

void SettlementTableModel::showTable(SettlementTable table) {
    beginResetModel();
    table_ = table;
    endResetModel();
}

void SettlementTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int SettlementTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.rows() - 1;
}

int SettlementTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.columns() - 1;
}

QVariant SettlementTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return form_.cellText(table_, row, column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (table_ == SettlementTable::LimitedBearing && form_.settlementGoverns(row, column))
                return settlementGovernsColour();
            return {};
        default:
            return {};
    }
}

QVariant SettlementTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? form_.headerText(0, section + 1)
                                         : form_.headerText(section + 1, 0);
}

SettlementGraphView::SettlementGraphView(const SettlementForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMinimumSize(400, 260);
}

void SettlementGraphView::reload() {
    model_ = form_.graph();
    update();
}

void SettlementGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // As its saved image shows it.
    paintScreenGraph(painter, model_, rect(), form_.locale());
}

}  // namespace terval
