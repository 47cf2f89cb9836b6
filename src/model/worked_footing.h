#pragma once

#include "model/cell_factors.h"
#include "model/limit_state_result.h"
#include "model/option_selections.h"

namespace terval {

// Why the check's pages work out a footing: the user chose its cell (the window's tables, the
// batch's --cell, the project file), or the default: the smallest passing width at the smallest
// depth, the widest when none passes there.
enum class WorkedFootingChoice { Chosen, SmallestPassing, WidestNonePassing };

// One cell of the limit-state check worked out in full, for the page that shows a chosen footing.
struct WorkedFooting {
    int k = 0, n = 0;              // its place in the table
    float widthB = 0, depthD = 0;  // m
    double overburden = 0;         // q′ at the base, t/m2
    int baseLayer = 0;             // the layer at the base, from 0
    // The load the factors read: t, and its angle from the vertical in degrees; the side of the
    // footing H lies along as the user gave it.
    LoadOption load = LoadOption::Vertical;
    double loadVertical = 0, loadHorizontal = 0;
    float loadAngle = 0;
    // The design soil averaged over the cell's zone: t/m2, degrees, t/m3.
    double cohesion = 0, phi = 0, gamma = 0;
    // The formula's terms, t/m2, before the kinematic factors.
    double cohesionTerm = 0, overburdenTerm = 0, selfWeightTerm = 0;
    CellFactors factors;
    double zc = 1, zq = 1, zy = 1;  // kinematic factors
    LimitStateCell cell;
    WorkedFootingChoice choice = WorkedFootingChoice::SmallestPassing;  // why this footing
};

}  // namespace terval
