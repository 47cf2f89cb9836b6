#pragma once

#include "engine/cell_factors.h"
#include "model/project_state.h"

// The sweep's steps on the state, telling the sweep whether the cell's factors all have a finite
// value (ComputeFactors and AverageSoilParameters are these without the answer).
namespace terval::engine {

bool computeFactorsInState(ProjectState& state);
bool averageSoilParametersInState(ProjectState& state);

// The cell's factors as the state holds them.
CellFactors factorsOf(const ProjectState& state);

}  // namespace terval::engine
