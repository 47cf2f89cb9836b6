#include "ui/results/table_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/number_text.h"
#include "model/method_table.h"
#include "ui/results/table_export.h"

namespace terval {

QString tableCaption(MethodCode method) { return QLatin1String(methodRow(method).tableCaption); }

class TableForm::CellSink final : public CellListener {
  public:
    explicit CellSink(TableForm& form) : form_(form) {}
    void cellReady(int k, int n, float rounded) override { form_.storeCell(n + 1, k + 1, rounded); }

  private:
    TableForm& form_;
};

namespace {

// Brackets a refill for the view even if the sweep leaves early.
class RefillScope {
  public:
    explicit RefillScope(TableFormView* view) : view_(view) {
        if (view_) view_->beginRefill();
    }
    ~RefillScope() {
        if (view_) view_->endRefill();
    }
    RefillScope(const RefillScope&) = delete;
    RefillScope& operator=(const RefillScope&) = delete;

  private:
    TableFormView* view_;
};

}  // namespace

QString tableHeaderText(const char* prefix, float cm, const QLocale& locale) {
    QString text = QString::fromLatin1(prefix);
    if (std::isfinite(cm)) text += formatPicture(cm, "00", locale);
    return text;
}

TableHeaders tableHeadersOf(const ProjectState& state, int rows, int columns,
                            const QLocale& locale) {
    TableHeaders h;
    for (const float d : headerDepthsCm(state, rows - 1))
        h.rows.push_back(tableHeaderText("D = ", d, locale));
    for (const float b : headerWidthsCm(state, columns - 1))
        h.columns.push_back(tableHeaderText("B = ", b, locale));
    h.rows.resize(static_cast<size_t>(std::max(rows - 1, 0)));
    h.columns.resize(static_cast<size_t>(std::max(columns - 1, 0)));
    return h;
}

TableForm::TableForm(ProjectState& state, TableHost& host, const QLocale& locale, SweepRunner sweep)
    : state_(state), host_(host), locale_(locale), sweep_(std::move(sweep)) {
    if (!sweep_) sweep_ = [](ProjectState& s, CellListener* listener) { RunSweep(s, listener); };
}

void TableForm::activate() {
    if (view_) view_->centre();
    state_.Result.QammMax = 0;
    state_.Result.QammMin = 10000;
    host_.hideInputSections();
    state_.WaterDepth = waterDepthOf(state_.Selections);

    RefillScope refill(view_);
    caption_ = tableCaption(state_.MethodCode);

    const TableSize size = computeTableSize(state_);
    if (!tableFitsGrids(size)) {
        resize(1, 1);
        return;
    }
    resize(size.rows, size.columns);
    TableHeaders headers = tableHeadersOf(state_, rows_, columns_, locale_);
    rowHeaders_ = std::move(headers.rows);
    columnHeaders_ = std::move(headers.columns);

    CellSink sink(*this);
    sweep_(state_, &sink);
    if (onRefilled) onRefilled();
}

void TableForm::parametersClicked() {
    if (onParameters) onParameters();
}

void TableForm::graphClicked() {
    if (onGraph) onGraph();
}

void TableForm::printClicked() {
    if (onPrint) onPrint();
}

void TableForm::limitStateClicked() {
    if (onLimitState) onLimitState();
}

void TableForm::exportCsvClicked() {
    if (onExportCsv) onExportCsv();
}

void TableForm::exportPdfClicked() {
    if (onExportPdf) onExportPdf();
}

void TableForm::previewClicked() {
    if (onPreview) onPreview();
}

QString TableForm::copyText() const {
    QString out;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (column > 0) out += u'\t';
            if (row > 0 && column > 0) {
                const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
                if (!filled_[i] || !isQammValue(cells_[i])) continue;
            }
            out += text(row, column);
        }
        out += u'\n';
    }
    return out;
}

void TableForm::closeClicked() {
    state_.Result.Grids.QammGrid.clear();
    if (view_) view_->hideWindow();
    if (onClosed) onClosed();
    host_.returnFromTable();
}

QString TableForm::text(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_ || (row == 0 && column == 0))
        return {};
    if (row == 0) return columnHeaders_[column - 1];
    if (column == 0) return rowHeaders_[row - 1];
    const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
    return filled_[i] ? generalSingle(cells_[i], locale_) : QString();
}

// Every activation starts from an empty grid: a cell this sweep does not compute (the last column
// of a width range that ends between two steps) must not keep a value of an earlier table.
void TableForm::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    rowHeaders_.assign(rows - 1, QString());
    columnHeaders_.assign(columns - 1, QString());
    const size_t cellCount = static_cast<size_t>(rows - 1) * (columns - 1);
    cells_.assign(cellCount, 0.0f);
    filled_.assign(cellCount, false);
}

void TableForm::storeCell(int row, int column, float value) {
    if (row < 1 || column < 1 || row >= rows_ || column >= columns_) return;
    // A cell without a value stays empty: a "0" there would read as no bearing capacity, and a
    // value that is not a number has no text the user could read.
    if (!std::isfinite(value) || !isQammValue(value)) return;
    const size_t i = static_cast<size_t>(row - 1) * (columns_ - 1) + (column - 1);
    cells_[i] = value;
    filled_[i] = true;
}

}  // namespace terval
