#pragma once

#include <vector>

#include "model/project_state.h"

namespace terval {

// Receives each cell of a sweep as soon as its value is final (the table window writes its grid
// cell by cell). `rounded` is the two-decimal value stored in QammGrid[k][n].
class CellListener {
  public:
    virtual ~CellListener() = default;
    virtual void cellReady(int k, int n, float rounded) = 0;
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

// Table size for the current inputs; the Calculate command uses it to refuse a range the grids
// cannot hold (more than kMaxWidths widths or columns - 1, or more than kMaxDepths depths).
TableSize ComputeTableSize(const ProjectState& state);

// Header values in cm, summed in single precision as the sweep sums them: the width of each of
// `count` columns starting from Bmin, the depth of each of `count` rows starting from Dmin.
std::vector<float> HeaderWidthsCm(const ProjectState& state, int count);
std::vector<float> HeaderDepthsCm(const ProjectState& state, int count);

// The whole B x D sweep for the method and check selected in the state. Widths and depths beyond
// the grids' capacity are not computed. A cell whose formula has no finite value (a friction
// angle at a pole of the factors) gets no value: 0 in QammGrid, left out of QammMax and QammMin.
void RunSweep(ProjectState& state, CellListener* listener = nullptr);

// Steps of the sweep, exposed for tests and for the parameters window.
void ComputeOverburden(ProjectState& state);
void AverageSoilParameters(ProjectState& state);
void ComputeFactors(ProjectState& state);
void ResetLayerWork(ProjectState& state);

}  // namespace terval
