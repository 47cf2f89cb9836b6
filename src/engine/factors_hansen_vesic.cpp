#include <algorithm>
#include <cmath>

#include "engine/engine_math.h"
#include "engine/factors_internal.h"

namespace terval::engine {

double slopeBase(double coefficient, float slopeDegrees) {
    if (slopeDegrees >= 90) return 0.0;
    return std::max(0.0, 1 - coefficient * std::tan(slopeDegrees * kDegToRad));
}

namespace {

// Exponent of the inclination factors.
float hansenVesicInclinationExponent(const CellConditions& in) {
    const double bOverL = static_cast<double>(in.widthB) / in.lengthL;
    if (in.method == MethodCode::BrinchHansen || in.load == LoadOption::InclinedB) {
        return single((2 + bOverL) / (1 + bOverL));
    }
    if (in.load == LoadOption::InclinedL) {
        const double lOverB = static_cast<double>(in.lengthL) / in.widthB;
        return single((2 + lOverB) / (1 + lOverB));
    }
    return 1.0f;
}

void drainedFactors(const CellConditions& in, CellFactors& f, double k, float m, double area) {
    const bool vesic = in.method == MethodCode::Vesic;
    const bool vertical = in.load == LoadOption::Vertical;
    const double phiR = in.phi * kDegToRad;
    const double tanPhi = std::tan(phiR);
    const double kpRoot = std::tan(kQuarterPi + phiR / 2);
    const ShapeSides sides = shapeSides(in);
    const double bOverL = static_cast<double>(sides.shorter) / sides.longer;
    const double eta = in.baseTiltAngle;
    const double etaR = eta * kDegToRad;

    f.Nq = std::exp(kPi * tanPhi) * (kpRoot * kpRoot);
    f.Nc = (f.Nq - 1) / tanPhi;
    f.Ny = vesic ? 2 * (f.Nq + 1) * tanPhi : 1.5 * (f.Nq - 1) * tanPhi;

    if (vertical) {
        f.Iq = 1;
        f.Iy = 1;
    } else {
        const double h = in.loadHorizontal;
        const double q = in.loadVertical + area * in.cohesion / tanPhi;
        // A horizontal component that outweighs the resistance leaves no bearing: the bases stop at
        // 0 instead of turning negative (a negative base has no fractional power).
        if (vesic) {
            const double base = std::max(0.0, 1 - h / q);
            f.Iq = std::pow(base, m);
            f.Iy = std::pow(base, m + 1.0);
        } else {
            f.Iq = std::pow(std::max(0.0, 1 - 0.5 * h / q), 5);
            f.Iy = std::pow(std::max(0.0, 1 - (0.7 - eta / 450) * h / q), 5);
        }
    }
    f.Ic = f.Iq - (1 - f.Iq) / (f.Nq - 1);
    if (f.Ic < 0) f.Ic = 0;

    f.Sc = 1 + (f.Nq / f.Nc) * single(bOverL);
    f.Sq = 1 + bOverL * tanPhi;
    f.Sy = 1 - 0.4 * sides.shorter / sides.longer;

    f.Dc = 1 + 0.4 * k;
    f.Dq = 1 + 2 * tanPhi * squared(1 - std::sin(phiR)) * k;
    f.Dy = 1;

    f.Bc = single(1 - eta / 147);
    if (vesic) {
        // Past η·tan φ = 1 the square would grow again: a tilt that steep leaves nothing.
        f.Bq = squared(std::max(0.0, 1 - etaR * tanPhi));
        f.By = f.Bq;
    } else {
        f.Bq = std::exp(-2 * etaR * tanPhi);
        f.By = std::exp(-2.7 * etaR * tanPhi);
    }

    f.Gc = single(1 - static_cast<double>(in.slopeAngle) / 147);
    if (vesic) {
        f.Gq = squared(slopeBase(1, in.slopeAngle));
    } else {
        f.Gq = std::pow(slopeBase(0.5, in.slopeAngle), 5);
    }
    f.Gy = f.Gq;

    if (!vertical) {
        f.Sc = 1;
        f.Sq = 1;
        f.Sy = 1;
    }
}

void undrainedFactors(const CellConditions& in, CellFactors& f, double k, float m, double area) {
    f.Nc = 5.14;
    f.Nq = 1;
    f.Ny = 0;
    f.Dc = 0.4 * k;
    f.Gc = single(static_cast<double>(in.slopeAngle) / 147);
    f.Bc = single(static_cast<double>(in.baseTiltAngle) / 147);
    if (in.load == LoadOption::Vertical) {
        f.Ic = 0;
        const ShapeSides sides = shapeSides(in);
        f.Sc = 0.2 * sides.shorter / sides.longer;
        return;
    }
    // The additive form (Vesic 1975; Brinch Hansen 1970): ic = m H / (A′ cu Nc), subtracted from
    // 1 + sc + dc, and an inclined load drops the shape term. At most 1: once H takes the whole
    // resistance A′ cu Nc, or no cohesion resists it, nothing is left of 1 − ic.
    f.Sc = 0;
    const double resistance = area * in.cohesion * f.Nc;
    f.Ic = resistance > 0 ? std::min(1.0, m * in.loadHorizontal / resistance) : 1.0;
}

}  // namespace

void hansenVesicFactors(const CellConditions& in, CellFactors& f) {
    const double reducedB = in.widthB;
    const double depth = in.depthD;
    const double nominalB = reducedB + 2 * in.eccentricityB;
    // The test is made on the reduced width, the value on the nominal one.
    const double k = single(depth / reducedB) <= 1 ? depth / nominalB : std::atan(depth / nominalB);
    const float m = hansenVesicInclinationExponent(in);
    const double area = single(reducedB * in.lengthL);
    if (in.check == Drainage::Drained) {
        drainedFactors(in, f, k, m, area);
    } else {
        undrainedFactors(in, f, k, m, area);
    }
}

}  // namespace terval::engine
