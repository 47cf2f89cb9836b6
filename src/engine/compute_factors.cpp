/*
 * Links the project state to the pure per-cell factor formulas. It copies the state's averaged
 * soil values, footing sizes, loads and angles into a CellConditions. It starts a CellFactors from
 * the factors the state already holds, computes, and writes every factor back. Factors the method
 * does not set therefore carry over unchanged from the previous computation.
 */
#include "engine/cell_factors.h"
#include "engine/state_steps.h"
#include "engine/sweep.h"

namespace terval {

namespace {

void putFactors(const CellFactors& f, ProjectState& s) {
    s.PassiveCoefficient = f.PassiveCoefficient;
    s.Nc = f.Nc, s.Nq = f.Nq, s.Ny = f.Ny;
    s.Sc = f.Sc, s.Sq = f.Sq, s.Sy = f.Sy;
    s.Dc = f.Dc, s.Dq = f.Dq, s.Dy = f.Dy;
    s.Ic = f.Ic, s.Iq = f.Iq, s.Iy = f.Iy;
    s.Gc = f.Gc, s.Gq = f.Gq, s.Gy = f.Gy;
    s.Bc = f.Bc, s.Bq = f.Bq, s.By = f.By;
}

}  // namespace

namespace engine {

// Aggregate initialisation is positional, so this list must follow the field order of CellFactors
// exactly, or factors would be swapped silently.
CellFactors factorsOf(const ProjectState& s) {
    return CellFactors{s.PassiveCoefficient,
                       s.Nc,
                       s.Nq,
                       s.Ny,
                       s.Sc,
                       s.Sq,
                       s.Sy,
                       s.Dc,
                       s.Dq,
                       s.Dy,
                       s.Ic,
                       s.Iq,
                       s.Iy,
                       s.Gc,
                       s.Gq,
                       s.Gy,
                       s.Bc,
                       s.Bq,
                       s.By};
}

bool computeFactorsInState(ProjectState& state) {
    CellConditions in;
    in.method = state.MethodCode;
    in.check = state.Selections.check;
    in.load = state.Selections.load;
    in.phi = state.AvgPhi;
    in.cohesion = state.AvgCohesion;
    in.widthB = state.WidthB;
    in.lengthL = state.LengthL;
    in.depthD = state.DepthD;
    in.eccentricityB = state.EccentricityB;
    in.loadAngle = state.LoadAngle;
    in.loadVertical = state.LoadVertical;
    in.loadHorizontal = state.LoadHorizontal;
    in.slopeAngle = state.SlopeAngle;
    in.baseTiltAngle = state.BaseTiltAngle;
    // Seeding from the state is what lets the factors the method leaves alone keep their stored
    // values.
    CellFactors f = engine::factorsOf(state);
    const bool finite = ComputeCellFactors(in, f);
    putFactors(f, state);
    return finite;
}

}  // namespace engine

// The finite flag is dropped here; callers that need it use computeFactorsInState.
void ComputeFactors(ProjectState& state) { engine::computeFactorsInState(state); }

}  // namespace terval
