#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "ui/results/results_form.h"

namespace terval {

// A mark of the cells of a results window: their colour, what it means in the legend (none: the
// swatch stands beside the legend's lines), and whether their text is bold.
struct CellSwatch {
    QColor colour;
    const char* caption = nullptr;
    bool bold = false;
};

// One table of a results form for a QTableView: texts, colours and weights straight from the form,
// so that a large table is not copied into items on every key typed.
class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `swatches`: the colour and weight of each mark the form gives a cell, by its number.
    ResultsTableModel(const ResultsForm& form, std::vector<CellSwatch> swatches, QObject* parent);

    // The form changed, or another table is shown: every cell again.
    void showTable(int table);
    int shownTable() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const CellSwatch* swatchAt(const QModelIndex& index) const;

    const ResultsForm& form_;
    std::vector<CellSwatch> swatches_;
    int table_ = 0;
};

}  // namespace terval
