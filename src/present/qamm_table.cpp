#include "present/qamm_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/number_text.h"
#include "model/method_table.h"

namespace terval {

QString tableCaption(MethodCode method) { return QLatin1String(methodRow(method).tableCaption); }

QammTable::QammTable(const ProjectState& state, const QLocale& locale)
    : locale_(locale), caption_(tableCaption(state.MethodCode)) {
    const SweepResult& result = state.Result;
    if (!tableFitsGrids(result.Extent.size)) return;
    resize(result.Extent.size.rows, result.Extent.size.columns);
    frame_ = gridFrameOf(result.Extent, locale_);
    for (int n = 0; n < result.Depths; ++n)
        for (int k = 0; k < result.Widths; ++k)
            if (result.Grids.hasValue(k, n))
                storeCell(n + 1, k + 1, result.Grids.QammGrid.at(k, n));
}

QString QammTable::text(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_ || (row == 0 && column == 0))
        return {};
    if (row == 0 || column == 0) return gridHeaderText(frame_, row, column);
    const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
    return filled_[i] ? generalSingle(cells_[i], locale_) : QString();
}

bool QammTable::hasValue(int row, int column) const {
    if (row < 1 || column < 1 || row >= rows_ || column >= columns_) return false;
    const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
    return filled_[i];
}

// A cell this sweep does not compute (the last column of a width range that ends between two
// steps) stays empty.
void QammTable::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    const size_t cellCount = static_cast<size_t>(rows - 1) * (columns - 1);
    cells_.assign(cellCount, 0.0f);
    filled_.assign(cellCount, false);
}

void QammTable::storeCell(int row, int column, float value) {
    if (row < 1 || column < 1 || row >= rows_ || column >= columns_) return;
    // A value that is not a number has no text the user could read: the cell stays empty.
    if (!std::isfinite(value)) return;
    const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
    cells_[i] = value;
    filled_[i] = true;
}

}  // namespace terval
