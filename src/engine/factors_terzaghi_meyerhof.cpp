/*
 * Computes the Terzaghi and Meyerhof factor sets for one cell, plus the tangent form of Nγ shared
 * by both. Terzaghi sets N factors and shape factors only; the undrained case uses fixed
 * constants. Meyerhof also stores the passive coefficient Kp and derives its shape and depth
 * factors from Kp. Its inclination factors come from the load angle θ. Factors a branch does not
 * assign keep whatever `f` held on entry.
 */
#include <algorithm>
#include <cmath>

#include "engine/engine_math.h"
#include "engine/factors_internal.h"

namespace terval::engine {

double nyByTangent(double nq, double phiR) {
    const double t = std::tan(1.4 * phiR);
    // tan(1.4 φr) turns negative once φ passes 90 / 1.4 ≈ 64.3°.
    if (t < 0) return HUGE_VAL;
    return (nq - 1) * t;
}

namespace {

void terzaghiShape(const CellConditions& in, CellFactors& f, bool drained) {
    // These defaults are what TerzaghiSquare, and any method not listed below, receives.
    double sc = 1.3, sy = 0.8;
    switch (in.method) {
        case MethodCode::TerzaghiStrip: {
            const ShapeSides s = shapeSides(in);
            // With B′ = 2 and L′ = 10 this gives sc = 1.04 and sy = 0.96.
            sc = 1 + 0.2 * s.shorter / s.longer;
            sy = 1 - 0.2 * s.shorter / s.longer;
            break;
        }
        case MethodCode::TerzaghiCircular:
            sy = 0.6;
            break;
        default:
            break;
    }
    f.Sc = sc;
    // An undrained cell sets Sc only; Sq and Sy keep their previous values.
    if (drained) {
        f.Sq = 1;
        f.Sy = sy;
    }
}

// (1 − θ/90)²; a load at 90° or more from the vertical bears nothing, so the base stops at 0.
double meyerhofInclination(double theta) { return squared(std::max(0.0, 1 - theta / 90)); }

}  // namespace

void terzaghiFactors(const CellConditions& in, CellFactors& f) {
    if (in.check == Drainage::Undrained) {
        f.Nc = 5.7;
        f.Nq = 1;
        f.Ny = 0;
        terzaghiShape(in, f, false);
        return;
    }
    const double phiR = in.phi * kDegToRad;
    const double tanPhi = std::tan(phiR);
    const double root = std::exp((kThreeQuarterPi - phiR / 2) * tanPhi);
    const double cosine = std::cos(kQuarterPi + phiR / 2);
    // root² is exp(2(3π/4 − φr/2) tan φ), so Nq = exp(2(3π/4 − φr/2) tan φ) / (2 cos²(π/4 +
    // φr/2)).
    f.Nq = (root * root) / (2 * (cosine * cosine));
    f.Nc = (f.Nq - 1) / tanPhi;
    f.Ny = nyByTangent(f.Nq, phiR);
    terzaghiShape(in, f, true);
}

void meyerhofFactors(const CellConditions& in, CellFactors& f) {
    const double phiR = in.phi * kDegToRad;
    const double kpRoot = std::tan(kQuarterPi + phiR / 2);
    const double kp = kpRoot * kpRoot;
    // Kp is stored for both checks, before the undrained branch returns.
    f.PassiveCoefficient = kp;

    const double theta = in.loadAngle;
    const ShapeSides sides = shapeSides(in);
    const double ratio = single(static_cast<double>(sides.shorter) / sides.longer);
    // The depth factors divide by the nominal width B′ + 2e, not by the reduced B′.
    const double nominalB = in.widthB + 2 * in.eccentricityB;
    const double depth = in.depthD;
    const double sqrtKp = std::sqrt(kp);

    if (in.check == Drainage::Undrained) {
        f.Nc = 5.14;
        f.Nq = 1;
        f.Ny = 0;
        f.Ic = theta == 0 ? 1.0 : meyerhofInclination(theta);
        f.Sc = 1 + 0.2 * kp * ratio;
        f.Dc = 1 + 0.2 * sqrtKp * depth / nominalB;
        return;
    }
    const double tanPhi = std::tan(phiR);
    f.Nq = std::exp(kPi * tanPhi) * kp;
    f.Nc = (f.Nq - 1) / tanPhi;
    f.Ny = nyByTangent(f.Nq, phiR);
    f.Ic = meyerhofInclination(theta);
    f.Iq = meyerhofInclination(theta);
    // Past θ = φ the base turns negative and its square would grow again: no γ term then.
    f.Iy = theta <= in.phi ? squared(1 - theta / in.phi) : 0.0;
    f.Sc = 1 + 0.2 * kp * ratio;
    f.Sq = 1 + 0.1 * kp * ratio;
    f.Sy = 1 + 0.1 * kp * ratio;
    f.Dc = 1 + 0.2 * sqrtKp * depth / nominalB;
    f.Dq = 1 + 0.1 * sqrtKp * depth / nominalB;
    f.Dy = 1 + 0.1 * sqrtKp * depth / nominalB;
}

}  // namespace terval::engine
