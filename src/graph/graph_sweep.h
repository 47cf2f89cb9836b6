#pragma once

#include <vector>

#include "model/project_state.h"
#include "model/result_grids.h"

namespace terval {

// The sweep as the graphs read it: the ranges of its inputs and the Qamm of each cell, taken when
// a picture is made, so that it stays whatever the table does to the grids afterwards.
struct GraphSweep {
    float widthMin = 0, widthMax = 0, widthStep = 0;  // B, Bmax, Bs in m
    float depthMin = 0, depthStep = 0;                // D, Ds in m
    float qammMin = 0, qammMax = 0;                   // QammMin, QammMax of the sweep
    int widths = 0;                                   // K + 1, within the grids' capacity
    int depths = 0;                                   // N + 1, within the grids' capacity
    std::vector<float> qamm;            // Qamm(k, n) at n * widths + k; 0 where a cell has no value
    std::vector<unsigned char> valued;  // whether the cell at n * widths + k has a value

    float at(int k, int n) const { return qamm[static_cast<size_t>(n) * widths + k]; }
    // A cell without a value is a gap in every curve; a Qamm of 0 is a point.
    bool hasValue(int k, int n) const { return valued[static_cast<size_t>(n) * widths + k] != 0; }
};

// The sweep of the inputs and the last result that `state` holds.
GraphSweep graphSweepOf(const ProjectState& state);

}  // namespace terval
