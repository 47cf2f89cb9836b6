#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/table_size.h"

// The CSV frame of every table over the B x D grid (the Qamm table and the check's tables).
namespace terval {

// RFC 4180 with the point as decimal separator: the widths in cm after an empty cell, then one
// record per depth, the depth in cm and the text `cell` gives each cell of a computed width
// (empty for a width not computed). `widthsCm` holds size.columns - 1 widths, `depthsCm`
// size.depths depths.
std::string gridCsv(const TableSize& size, const std::vector<float>& widthsCm,
                    const std::vector<float>& depthsCm,
                    const std::function<std::string(int k, int n)>& cell);

// A number of such a table: the window's general form, with the point.
std::string csvNumber(float value);

}  // namespace terval
