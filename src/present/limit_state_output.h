#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/table_size.h"
#include "present/grid_output.h"

// The check's tables as they leave the program (terval-batch, an export), written from the
// check's results alone.
namespace terval {

// The headers of the Qamm table the check is laid over (gridFrameOf the result's extent).
using LimitStateTableFrame = GridFrame;

// The qRd table as the window shows it (tab-separated, the table's headers), and with actions its
// Nd / Rd view after a blank line.
std::string limitStateAsText(const LimitStateResult& result, bool withActions,
                             const LimitStateTableFrame& frame, const QLocale& locale);

// The same tables as CSV: the widths in cm after an empty cell, one record per depth, the shortest
// decimal of each value with the point; "e > B/2" where the resultant leaves the base, empty where
// a cell has no value.
std::string limitStateAsCsv(const LimitStateResult& result, bool withActions,
                            const LimitStateTableFrame& frame);

// The "limit_state" member of the JSON object, indented as its other members, without a comma:
// the combination (none: ""), the settings in use and every cell of the result's extent.
std::string limitStateAsJson(std::optional<LimitStateCombination> combination,
                             const LimitStateSettings& settings, const LimitStateResult& result);

}  // namespace terval
