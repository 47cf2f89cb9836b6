#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <optional>
#include <ostream>

#include "model/designer_data.h"

namespace terval {

// Exit statuses of terval-batch.
inline constexpr int kBatchDone = 0;
// The file could not be read, a box refused its line, or Calculate refused.
inline constexpr int kBatchRefused = 2;
inline constexpr int kBatchUsage = 64;        // the command line cannot be used
inline constexpr int kBatchWriteFailed = 74;  // the table could not be written out

// terval-batch without its process: `arguments` without the program's name, `locale` the user's
// number format. The table goes to `out`, every message to `err`; returns the exit status.
// `designer`: the user's "Dati del progettista", which sign a report (--designer names another
// engineer).
int runBatch(const QStringList& arguments, const QLocale& locale, std::ostream& out,
             std::ostream& err, const DesignerData& designer = {});

// The command line's arguments (the program's name not included) as texts. Empty, after the usage
// message on `err`, when one of them is not valid in the system's encoding (UTF-8): read as text,
// a file name would become another file's.
std::optional<QStringList> batchArgumentsOf(const QList<QByteArray>& arguments, std::ostream& err);

// Whether the run will draw (the PDF report), so that the caller sets up a GUI application.
bool batchNeedsGui(const QStringList& arguments);

}  // namespace terval
