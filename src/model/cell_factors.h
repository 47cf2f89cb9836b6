#pragma once

namespace terval {

// The factors of one cell: what the formula multiplies the cohesion, overburden and self-weight
// terms by. Each method sets the ones it uses; the others keep what they held.
struct CellFactors {
    double PassiveCoefficient = 0;
    double Nc = 0, Nq = 0, Ny = 0;
    double Sc = 0, Sq = 0, Sy = 0;
    double Dc = 0, Dq = 0, Dy = 0;
    double Ic = 0, Iq = 0, Iy = 0;
    double Gc = 0, Gq = 0, Gy = 0;
    double Bc = 0, Bq = 0, By = 0;
};

}  // namespace terval
