#pragma once

#include <vector>

#include "engine/sweep_cell.h"
#include "model/project_state.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"

namespace terval {

// Receives each cell of a sweep as soon as its value is final (the table window writes its grid
// cell by cell). `rounded` is the two-decimal value stored in QammGrid[k][n].
class CellListener {
  public:
    virtual ~CellListener() = default;
    virtual void cellReady(int k, int n, float rounded) = 0;
    // Everything the cell computed, with the sides it was computed with: the limit-state check
    // builds its cells from the formula's terms and the averaged angle of its own run.
    virtual void cellComputed(int /*k*/, int /*n*/, const CellSides& /*sides*/,
                              const CellValues& /*cell*/) {}
};

// Counts of a table size stop here: far beyond what the grids hold, so a range this large (or one
// with a zero step) is refused like any other range too large for the grids.
inline constexpr int kTableSizeLimit = 1000000;

// The size of the table a sweep fills, fixed from the inputs before the loops.
struct TableSize {
    int columns = 0;  // nearest(2 + qB), header column included
    int rows = 0;     // GridRows = nearest(2 + qD), header row included
    int widths = 0;   // NW: widths computed, from the exact quotient of the cm texts
    int depths = 0;   // ND = rows - 1: depths computed
};

// The sweep's inputs as the main window's boxes and options give them: the ranges' exact width
// count and the water table are read from the box texts, everything else is already parsed. The
// factors start from those the state's last result left.
SweepInputs sweepInputsOf(const ProjectState& state);
// The water table's depth (m) the options give: the typed depth when the table is present,
// kUnbounded otherwise, whatever depth was kept from before it was removed.
double waterDepthOf(const OptionSelections& selections);

// Table size for the inputs; the Calculate command uses it to refuse a range the grids cannot
// hold (more than kMaxWidths widths or columns - 1, or more than kMaxDepths depths).
TableSize computeTableSize(const SweepInputs& inputs);
TableSize computeTableSize(const ProjectState& state);
// A size the grids can hold; anything else would make the sweep write outside them. The Calculate
// checks refuse a range the grids cannot hold, so this only guards against a caller that skipped
// them.
bool tableFitsGrids(const TableSize& size);

// Header values in cm, summed in single precision as the sweep sums them: the width of each of
// `count` columns starting from Bmin, the depth of each of `count` rows starting from Dmin.
std::vector<float> headerWidthsCm(const ProjectState& state, int count);
std::vector<float> headerDepthsCm(const ProjectState& state, int count);

// The whole B x D sweep for the method and check of the inputs. The result depends on the inputs
// alone, whatever it held before: its grids are sized to the widths and depths computed, and a
// result kept from run to run allocates only when a table is larger than any before. Widths and
// depths beyond kMaxWidths and kMaxDepths are not computed. A cell whose formula has no finite
// value (a friction angle at a pole of the factors) gets no value: unmarked in Values, 0 in
// QammGrid, left out of QammMax and QammMin. A formula that gives 0 is a value.
void RunSweep(const SweepInputs& inputs, SweepResult& result, CellListener* listener = nullptr);

// Whether any cell the sweep computed has a value.
bool anyCellHasValue(const SweepResult& result);

// The sweep of the windows: the state's inputs into the state's result. The state's water depth
// becomes the one the option gives, which the run used.
void RunSweep(ProjectState& state, CellListener* listener = nullptr);

}  // namespace terval
