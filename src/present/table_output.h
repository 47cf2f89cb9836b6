#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "model/project_state.h"
#include "model/sweep_result.h"
#include "present/grid_output.h"
#include "present/qamm_table.h"

// The Qamm table as it leaves the program: text, CSV and JSON, for terval-batch and the table
// window's Copia and Esporta.
namespace terval {

// The table as the window shows it: one row per line, cells separated by tabs, the header row
// first with an empty first cell; numbers in the table window's own texts.
std::string tableAsText(const QammTable& table);

// RFC 4180 with the point as decimal separator: the widths in cm after an empty cell, then one
// record per depth, the depth in cm and the Qamm of each width (empty where the cell has no value:
// no width computed for its column, or a cell the sweep could not compute; 0 is a value).
std::string tableAsCsv(const SweepResult& result);

// The CSV that a spreadsheet of `locale` opens in columns (the table window's "Esporta CSV..."):
// on a system whose decimal separator is the comma, ';' between fields and the decimal comma,
// otherwise ',' and the point; the corner cell names the quantity and the units.
std::string tableAsLocaleCsv(const SweepResult& result, const QLocale& locale);

// The dialect of such a CSV for `locale`, with kLocaleCsvCorner in the corner.
CsvDialect localeCsvDialect(const QLocale& locale);
inline constexpr const char* kLocaleCsvCorner = "Qamm (t/mq) - D / B (cm)";

// The sweep in full, for programs: sizes, the summed widths and depths, the extremes and every
// computed cell with its soil values and factors, over the extent of the state's last sweep. UTF-8;
// every number finite (null otherwise). `lastMember`, when given, is one more member of the
// object, already indented.
std::string tableAsJson(const ProjectState& state, const QString& methodName,
                        const std::string& lastMember = {});

}  // namespace terval
