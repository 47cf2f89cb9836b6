#pragma once

#include <string>

#include "engine/sweep.h"
#include "model/project_state.h"

namespace terval {

class LimitStateForm;

// The qRd table as the window shows it (tab-separated, the table's headers), and with actions the
// utilisation table after a blank line.
std::string limitStateAsText(const LimitStateForm& form);

// The same tables as CSV: the widths in cm after an empty cell, one record per depth, the shortest
// decimal of each value with the point; empty where a cell has no value.
std::string limitStateAsCsv(const LimitStateForm& form, const ProjectState& state,
                            const TableSize& size);

// The "limit_state" member of the JSON object, indented as its other members, without a comma.
std::string limitStateAsJson(const LimitStateForm& form, const TableSize& size);

}  // namespace terval
