#pragma once

#include <QString>
#include <string>

#include "common/atomic_file.h"
#include "common/user_prompts.h"
#include "model/table_size.h"
#include "model/project_state.h"
#include "model/result_grids.h"

// The table window's "Esporta CSV...": the CSV of terval-batch --format csv, written to a file.
namespace terval {

inline constexpr const char* kCsvFileFilter = "File CSV (*.csv)|*.csv|";
inline constexpr const char* kCsvWriteFailedMessage = "Errore durante la scrittura del file CSV ";

// "Esporta CSV...": the save dialog, then the CSV of the last sweep written through replaceFile.
// False when cancelled or, after the message with the file's name, when it could not be written.
bool exportTableCsv(const ProjectState& state, UserPrompts& prompts,
                    FileSteps& steps = systemFileSteps());

}  // namespace terval
