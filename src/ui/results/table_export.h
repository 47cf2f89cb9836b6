#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "common/atomic_file.h"
#include "common/user_prompts.h"
#include "model/project_state.h"
#include "model/result_grids.h"
#include "model/table_size.h"

// The table window's "Esporta CSV...": the table as a spreadsheet of the user's locale opens it.
namespace terval {

inline constexpr const char* kCsvFileFilter = "File CSV (*.csv)|*.csv|";
inline constexpr const char* kCsvWriteFailedMessage = "Errore durante la scrittura del file CSV ";

// "Esporta CSV...": the save dialog, then the CSV of the last sweep in `locale`'s dialect
// (tableAsLocaleCsv) written through replaceFile. False when cancelled or, after the message with
// the file's name, when it could not be written.
bool exportTableCsv(const ProjectState& state, UserPrompts& prompts, const QLocale& locale,
                    FileSteps& steps = systemFileSteps());

}  // namespace terval
