/*
 * Exports the last sweep's table as CSV in the locale's dialect. It asks for a path, formats the
 * text, and writes it through replaceFile while the busy state is on. It then reports a failed or
 * unconfirmed write with the file's path.
 */
#include "ui/results/table_export.h"

#include "present/table_output.h"

namespace terval {

bool exportTableCsv(const ProjectState& state, UserPrompts& prompts, const QLocale& locale,
                    FileSteps& steps) {
    const QString path = prompts.saveFileName(QString::fromLatin1(kCsvFileFilter));
    // An empty name means the dialog was cancelled: nothing is written and no message is shown.
    if (path.isEmpty()) return false;
    const std::string csv = tableAsLocaleCsv(state.Result, locale);
    prompts.setBusy(true);
    const ReplaceOutcome outcome =
        replaceFile(path, QByteArrayView(csv.data(), static_cast<qsizetype>(csv.size())), steps);
    prompts.setBusy(false);
    if (outcome == ReplaceOutcome::Failed) {
        prompts.message(QString::fromLatin1(kCsvWriteFailedMessage) + path,
                        MessageIcon::Exclamation);
        return false;
    }
    // An unconfirmed write still counts as done; the user is only warned, with the path.
    if (outcome == ReplaceOutcome::Unconfirmed) {
        prompts.message(QString::fromUtf8(kUnconfirmedWriteMessage) + path,
                        MessageIcon::Exclamation);
    }
    return true;
}

}  // namespace terval
