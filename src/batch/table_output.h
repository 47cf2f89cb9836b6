#pragma once

#include <QString>
#include <string>

#include "engine/sweep.h"
#include "model/project_state.h"

namespace terval {

class TableForm;

// The table as the window shows it: one row per line, cells separated by tabs, the header row
// first with an empty first cell; numbers in the table window's own texts.
std::string tableAsText(const TableForm& table);

// RFC 4180 with the point as decimal separator: the widths in cm after an empty cell, then one
// record per depth, the depth in cm and the Qamm of each width (empty where the cell has no value:
// no width computed for its column, or 0 in QammGrid).
std::string tableAsCsv(const ProjectState& state, const TableSize& size);

// The sweep in full, for programs: sizes, the summed widths and depths, the extremes and every
// computed cell with its soil values and factors. UTF-8; every number finite (null otherwise).
// `lastMember`, when given, is one more member of the object, already indented.
std::string tableAsJson(const ProjectState& state, const TableSize& size, const QString& methodName,
                        const std::string& lastMember = {});

}  // namespace terval
