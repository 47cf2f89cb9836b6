#pragma once

#include <optional>
#include <vector>

#include "model/grid_extent.h"
#include "model/project_state.h"
#include "model/sweep_inputs.h"
#include "model/table_size.h"

// A project state's sweep inputs read from the boxes' texts and options, its table's size and
// headers: the windows and the report ask these, the project model runs the sweep on them.
namespace terval {

// The sweep's inputs as the main window's boxes and options give them: the ranges' exact width
// count and the water table are read from the box texts, everything else is already parsed. The
// factors start from those the state's last result left.
SweepInputs sweepInputsOf(const ProjectState& state);
// The water table's depth (m) the options give: the typed depth when the table is present,
// kUnbounded otherwise, whatever depth was kept from before it was removed.
double waterDepthOf(const OptionSelections& selections);

TableSize computeTableSize(const ProjectState& state);

// Header values in cm of the boxes as they read now, summed as GridExtent sums them: the width of
// each of `count` columns starting from Bmin, the depth of each of `count` rows starting from Dmin.
// The readers of a result take its extent's instead.
std::vector<float> headerWidthsCm(const ProjectState& state, int count);
std::vector<float> headerDepthsCm(const ProjectState& state, int count);

// A header in whole cm, as --cell and the saved worked footing name it, and the place of the one
// that reads `cm` among `headersCm`.
long wholeHeaderCm(float cm);
std::optional<int> headerPlaceOfCm(const std::vector<float>& headersCm, long cm);

}  // namespace terval
