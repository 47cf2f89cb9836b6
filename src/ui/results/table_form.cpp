/*
 * Holds the Qamm table window's logic without widgets. activate centres the view, hides the host's
 * input sections, and rebuilds the table and caption inside a refill bracket. Each button handler
 * runs its callback only if one is set. Closing hides the view, runs the follower closers, then
 * hands control back to the host. copyText turns the grid into tab-separated lines.
 */
#include "ui/results/table_form.h"

namespace terval {

namespace {

// Brackets a refill for the view even if it leaves early.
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

TableForm::TableForm(const ProjectState& state, TableHost& host, const QLocale& locale)
    : state_(state), host_(host), locale_(locale) {}

void TableForm::activate() {
    if (view_) view_->centre();
    host_.hideInputSections();

    // The scope ends at the closing brace, so endRefill sees table_ and caption_ already replaced,
    // even though beginRefill ran before either changed.
    RefillScope refill(view_);
    table_ = QammTable(state_, locale_);
    caption_ = table_.caption();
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

void TableForm::settlementsClicked() {
    if (onSettlements) onSettlements();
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
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            if (column > 0) out += u'\t';
            // A value cell with no value still gets its tab, which keeps columns aligned. Header
            // cells in row 0 or column 0 are always written.
            if (row > 0 && column > 0 && !table_.hasValue(row, column)) continue;
            out += text(row, column);
        }
        out += u'\n';
    }
    return out;
}

void TableForm::closeClicked() {
    if (view_) view_->hideWindow();
    for (const auto& close : followers_) close();
    host_.returnFromTable();
}

}  // namespace terval
