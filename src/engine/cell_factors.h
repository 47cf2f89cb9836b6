#pragma once

#include "model/method_code.h"
#include "model/option_selections.h"

// The factors and the Qamm formula of one cell, as pure functions of plain values: the sweep
// reaches them through ComputeFactors, the benchmark and the tests call them directly.
namespace terval {

// What the factors of one cell depend on.
struct CellConditions {
    MethodCode method = MethodCode::TerzaghiStrip;
    CheckKind check = CheckKind::Drained;
    LoadOption load = LoadOption::Vertical;
    double phi = 0;       // AvgPhi, degrees
    double cohesion = 0;  // AvgCohesion, t/m2
    float widthB = 0;     // B′, the reduced width, m
    float lengthL = 0;    // L′, the reduced length, m
    float depthD = 0;     // m
    double eccentricityB = 0;
    float loadAngle = 0;  // θ, Meyerhof
    double loadVertical = 0, loadHorizontal = 0;
    float slopeAngle = 0, baseTiltAngle = 0;
};

struct CellFactors {
    double PassiveCoefficient = 0;
    double Nc = 0, Nq = 0, Ny = 0;
    double Sc = 0, Sq = 0, Sy = 0;
    double Dc = 0, Dq = 0, Dy = 0;
    double Ic = 0, Iq = 0, Iy = 0;
    double Gc = 0, Gq = 0, Gy = 0;
    double Bc = 0, Bq = 0, By = 0;
};

// Sets the factors the method and check use; the others keep what `f` held. Returns false when a
// factor has no finite value (a friction angle at a pole of a formula, or an exponential beyond
// the double range): that factor is then set to 0 and the cell has no Qamm.
bool ComputeCellFactors(const CellConditions& in, CellFactors& f);

// Qamm × Fs by the formula of the method and check (c, γ, q averaged for the cell, B′ the
// reduced width).
double QammTimesSafetyFactor(MethodCode method, CheckKind check, double cohesion, double gamma,
                             double overburden, float widthB, const CellFactors& f);

}  // namespace terval
