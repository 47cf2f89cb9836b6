#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/limit_state_result.h"
#include "model/limit_state_settings.h"
#include "model/project_state.h"
#include "model/table_size.h"

// The check's tables as they leave the program (terval-batch, an export), written from the
// check's results alone.
namespace terval {

// The headers of the Qamm table the check is laid over: its size, the texts over the columns
// ("B = 100") and beside the rows ("D = 50") as the window shows them, and the widths and depths
// in cm.
struct LimitStateTableFrame {
    TableSize size;
    std::vector<QString> columnHeaders, rowHeaders;  // size.columns - 1, size.rows - 1 of them
    std::vector<float> widthsCm, depthsCm;           // size.columns - 1, size.depths of them
};

// The frame of the Qamm table of `state`'s last sweep.
LimitStateTableFrame limitStateFrameOf(const ProjectState& state, const TableSize& size,
                                       const QLocale& locale);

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
// the combination (none: ""), the settings in use and every cell of the frame's size.
std::string limitStateAsJson(std::optional<LimitStateCombination> combination,
                             const LimitStateSettings& settings, const LimitStateResult& result,
                             const TableSize& size);

}  // namespace terval
