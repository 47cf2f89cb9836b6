#pragma once

#include <QString>
#include <functional>
#include <string>

#include "common/atomic_file.h"
#include "common/user_prompts.h"
#include "engine/sweep.h"
#include "model/project_state.h"
#include "model/result_grids.h"

// The Qamm table as it leaves the program: CSV (the table window's "Esporta CSV..." and
// terval-batch --format csv) and the rule for a cell without a value that every copy follows.
namespace terval {

inline constexpr const char* kCsvFileFilter = "File CSV (*.csv)|*.csv|";
inline constexpr const char* kCsvWriteFailedMessage = "Errore durante la scrittura del file CSV ";

// RFC 4180 with the point as decimal separator: the widths in cm after an empty cell, then one
// record per depth, the depth in cm and the Qamm of each width (empty where the cell has no value:
// no width computed for its column, or no value by isQammValue).
std::string tableAsCsv(const ProjectState& state, const TableSize& size);

// The same frame for any table over the B x D grid: the headers as above, and the text `cell`
// gives each cell of a computed width (empty for none).
std::string gridAsCsv(const ProjectState& state, const TableSize& size,
                      const std::function<std::string(int k, int n)>& cell);

// "Esporta CSV...": the save dialog, then the CSV of the last sweep written through replaceFile.
// False when cancelled or, after the message with the file's name, when it could not be written.
bool exportTableCsv(const ProjectState& state, UserPrompts& prompts,
                    FileSteps& steps = systemFileSteps());

}  // namespace terval
