// EN 1997-1:2004 Annex D, sample analytical method for bearing resistance: D.3 undrained and
// D.4 drained conditions, without depth or ground-slope factors.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/factors_internal.h"

namespace terval::engine {

namespace {

constexpr double kRadPerDegree = std::numbers::pi / 180;

// The horizontal load the boxes give, t; none with a vertical load.
double horizontalLoad(const CellConditions& in) {
    return in.load == LoadOption::Vertical ? 0.0 : in.loadHorizontal;
}

// The exponent m of D.4: mB with H along B, mL with H along L. The ratio is of the footing's own
// sides, so that a side B left longer than L by the eccentricities still takes the right one.
double annexDInclinationExponent(const CellConditions& in) {
    const double b = in.widthB;
    const double l = in.lengthL;
    const double ratio = in.load == LoadOption::InclinedL ? l / b : b / l;
    return (2 + ratio) / (1 + ratio);
}

// Every factor this method has no use for is 1, so that the grids show what the formula reads.
void setUnused(CellFactors& f) {
    f.Dc = f.Dq = f.Dy = 1;
    f.Gc = f.Gq = f.Gy = 1;
}

// D.4: c' Nc bc sc ic + q' Nq bq sq iq + 0.5 γ' B' Nγ bγ sγ iγ.
void drainedFactors(const CellConditions& in, CellFactors& f, double shapeRatio, double area) {
    const double phiR = in.phi * kRadPerDegree;
    const double tanPhi = std::tan(phiR);
    const double kpRoot = std::tan(std::numbers::pi / 4 + phiR / 2);
    f.Nq = std::exp(std::numbers::pi * tanPhi) * kpRoot * kpRoot;
    f.Nc = (f.Nq - 1) / tanPhi;
    f.Ny = 2 * (f.Nq - 1) * tanPhi;  // rough base, δ ≥ φ'/2

    f.Sq = 1 + shapeRatio * std::sin(phiR);
    f.Sy = 1 - 0.3 * shapeRatio;
    f.Sc = (f.Sq * f.Nq - 1) / (f.Nq - 1);

    const double h = horizontalLoad(in);
    if (h == 0) {
        f.Iq = 1;
        f.Iy = 1;
    } else {
        // A horizontal load beyond V + A' c' cot φ' leaves no bearing: the base stops at 0.
        const double base = std::max(0.0, 1 - h / (in.loadVertical + area * in.cohesion / tanPhi));
        const double m = annexDInclinationExponent(in);
        f.Iq = std::pow(base, m);
        f.Iy = std::pow(base, m + 1);
    }
    const double ncTanPhi = f.Nc * tanPhi;
    f.Ic = std::max(0.0, f.Iq - (1 - f.Iq) / ncTanPhi);

    // Past α tan φ' = 1 the square would grow again: a tilt that steep leaves nothing.
    const double alpha = in.baseTiltAngle * kRadPerDegree;
    f.Bq = std::pow(std::max(0.0, 1 - alpha * tanPhi), 2);
    f.By = f.Bq;
    f.Bc = std::max(0.0, f.Bq - (1 - f.Bq) / ncTanPhi);
}

// D.3: (π + 2) cu bc sc ic + q. Returns false when H exceeds A' cu: no resistance is left.
bool undrainedFactors(const CellConditions& in, CellFactors& f, double shapeRatio, double area) {
    f.Nc = std::numbers::pi + 2;
    f.Nq = 1;
    f.Ny = 0;
    f.Sc = 1 + 0.2 * shapeRatio;
    f.Sq = f.Sy = 1;
    const double alpha = in.baseTiltAngle * kRadPerDegree;
    f.Bc = 1 - 2 * alpha / (std::numbers::pi + 2);
    f.Bq = f.By = 1;
    f.Iq = f.Iy = 1;
    const double h = horizontalLoad(in);
    if (h == 0) {
        f.Ic = 1;
        return true;
    }
    const double resistance = area * in.cohesion;
    if (!(h <= resistance)) {
        f.Ic = 0;
        return false;
    }
    f.Ic = 0.5 * (1 + std::sqrt(1 - h / resistance));
    return true;
}

}  // namespace

bool annexDFactors(const CellConditions& in, CellFactors& f) {
    const ShapeSides sides = shapeSides(in);
    const double shapeRatio = static_cast<double>(sides.shorter) / sides.longer;
    const double area = static_cast<double>(in.widthB) * in.lengthL;
    setUnused(f);
    if (in.check == Drainage::Drained) {
        drainedFactors(in, f, shapeRatio, area);
        return true;
    }
    return undrainedFactors(in, f, shapeRatio, area);
}

}  // namespace terval::engine
