#include "ui/results/results_form.h"

#include "model/project_state.h"
#include "ui/results/table_export.h"

namespace terval {

namespace {

// While a refused text waits in a box, the value in force is never one typed on the way to it: a
// text that grows out of the applied one ("2" of "2,3", "12" of "12abc") puts back the value the
// box had before this edit; one that replaced it ("-" over "1500") leaves the applied value, the
// last accepted. `before` is the box's text when the edit began, kept up to date here; the result
// is the text to apply again, if any.
std::optional<QString> textToRestore(QString& before, const QString& applied,
                                     const QString& refused) {
    if (!refused.startsWith(applied)) {
        before = applied;
        return std::nullopt;
    }
    if (applied != before) return before;
    return std::nullopt;
}

}  // namespace

ResultsForm::ResultsForm(Project& project, const QLocale& locale)
    : project_(project), prompts_(project.prompts()), locale_(locale) {}

void ResultsForm::refresh() {
    computed_ = false;
    rows_ = columns_ = 1;
    frame_ = {};
    // No table yet, or inputs the result refuses: nothing to show.
    if (const GridExtent* extent = resultExtent()) {
        computed_ = true;
        rows_ = extent->size.rows;
        columns_ = extent->size.columns;
        frame_ = gridFrameOf(*extent, locale_);
    }
    if (view_) view_->endRefill();
}

// --- Boxes -------------------------------------------------------------------------------------

// A text the rule refuses waits in the box; the value in force is never one typed on the way to it.
void ResultsForm::typeText(int place, const QString& text) {
    const QString applied = storedText(place);
    QString& before = before_.try_emplace(place, applied).first->second;
    if (readTyped(place, text).taken) {
        pending_.erase(place);
        apply(place, text);
    } else {
        pending_[place] = text;
        if (const std::optional<QString> restore = textToRestore(before, applied, text))
            apply(place, *restore);
    }
    refresh();
}

bool ResultsForm::setText(int place, const QString& text) {
    pending_.erase(place);
    before_.erase(place);
    const bool accepted = apply(place, text);
    refresh();
    return accepted;
}

void ResultsForm::leave(int place) {
    if (const auto p = pending_.find(place); p != pending_.end()) {
        setText(place, QString(p->second));
        return;
    }
    before_.erase(place);
}

std::optional<QString> ResultsForm::pendingText(int place) const {
    if (const auto p = pending_.find(place); p != pending_.end()) return p->second;
    return std::nullopt;
}

void ResultsForm::forgetPending() {
    pending_.clear();
    before_.clear();
}

QStringList ResultsForm::pendingMessages() const {
    QStringList messages;
    for (const auto& [place, text] : pending_) {
        const char* message = readTyped(place, text).message;
        if (message && !messages.contains(QString::fromUtf8(message)))
            messages << QString::fromUtf8(message);
    }
    return messages;
}

// --- Tables ------------------------------------------------------------------------------------

QString ResultsForm::headerText(int row, int column) const {
    if (row == 0 && column >= 1 && column - 1 < static_cast<int>(frame_.columnHeaders.size()))
        return frame_.columnHeaders[column - 1];
    if (column == 0 && row >= 1 && row - 1 < static_cast<int>(frame_.rowHeaders.size()))
        return frame_.rowHeaders[row - 1];
    return {};
}

QString ResultsForm::cellText(int table, int row, int column) const {
    if (row == 0 || column == 0) return headerText(row, column);
    if (!computed_) return {};
    return cellTextAt(table, column - 1, row - 1);
}

int ResultsForm::cellMark(int table, int row, int column) const {
    if (!computed_ || row < 1 || column < 1) return -1;
    return cellMarkAt(table, column - 1, row - 1);
}

QString ResultsForm::copyText(int table) const {
    if (!computed_) return {};
    return QString::fromStdString(tableText(table));
}

bool ResultsForm::exportCsv(int table) {
    if (!computed_) return false;
    const QString path = prompts_.saveFileName(QString::fromLatin1(kCsvFileFilter));
    if (path.isEmpty()) return false;
    const std::string csv = tableCsv(table);
    prompts_.setBusy(true);
    const ReplaceOutcome outcome =
        replaceFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())));
    prompts_.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts_.message(QString::fromLatin1(kCsvWriteFailedMessage) + path,
                         MessageIcon::Exclamation);
        return false;
    }
    if (outcome == ReplaceOutcome::Unconfirmed)
        prompts_.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                         MessageIcon::Exclamation);
    return true;
}

}  // namespace terval
