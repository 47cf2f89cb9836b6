#pragma once

#include "engine/sweep_cell.h"
#include "model/sweep_inputs.h"
#include "model/sweep_result.h"
#include "model/table_size.h"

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

// The whole B x D sweep for the method and check of the inputs. The result depends on the inputs
// alone, whatever it held before: its grids are sized to the widths and depths computed, and a
// result kept from run to run allocates only when a table is larger than any before. Widths and
// depths beyond kMaxWidths and kMaxDepths are not computed. A cell whose formula has no finite
// value (a friction angle at a pole of the factors) gets no value: unmarked in Values, 0 in
// QammGrid, left out of QammMax and QammMin. A formula that gives 0 is a value.
void RunSweep(const SweepInputs& inputs, SweepResult& result, CellListener* listener = nullptr);

// Whether any cell the sweep computed has a value.
bool anyCellHasValue(const SweepResult& result);

}  // namespace terval
