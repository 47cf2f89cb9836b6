/*
 * Turns one cell's conditions into bearing-capacity factors and the Qlim terms. computeCellFactors
 * hands the work to the factor routine of the method's family. It then sweeps every factor,
 * zeroing any that is not finite, and rejects drained friction angles outside (0°, 90°). qlimTerms
 * builds the cohesion, overburden and self-weight products of the chosen method and check from
 * those factors. qammTimesSafetyFactor adds them up through qlimOf.
 */
#include "engine/factor_formulas.h"

#include <cmath>
#include <utility>

#include "engine/factors_internal.h"
#include "model/factor_table.h"

namespace terval {

namespace {

// A factor with no finite value becomes 0, so that no infinity or NaN outlives the cell.
bool keepFinite(double& x) {
    if (std::isfinite(x)) return true;
    x = 0;
    return false;
}

// The factor table unrolled at compile time, as every cell passes here.
template <size_t... I>
bool allFinite(CellFactors& f, std::index_sequence<I...>) {
    // PassiveCoefficient is checked on its own, ahead of the entries listed in kFactors.
    bool finite = keepFinite(f.PassiveCoefficient);
    ((finite = keepFinite(f.*(kFactors[I].factor)) && finite), ...);
    return finite;
}

}  // namespace

bool computeCellFactors(const CellConditions& in, CellFactors& f) {
    bool valued = true;
    switch (in.method) {
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            engine::terzaghiFactors(in, f);
            break;
        case MethodCode::Meyerhof:
            engine::meyerhofFactors(in, f);
            break;
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            engine::hansenVesicFactors(in, f);
            break;
        case MethodCode::Ec7AnnexD:
            // Of the method families, only Annex D can report a missing value by itself; the
            // others rely on the finiteness sweep and the φ test.
            valued = engine::annexDFactors(in, f);
            break;
    }
    // The sweep runs even when `valued` is false, so a rejected cell still holds no infinity or
    // NaN.
    const bool finite = allFinite(f, std::make_index_sequence<kFactorCount>());
    // The drained formulas hold for 0 < φ < 90° only; beyond, their tangents change sign.
    const bool phiInRange = in.check == Drainage::Undrained || (in.phi > 0 && in.phi < 90);
    // For example, drained φ = 0 has tan φ = 0, which makes Nc non-finite and is also out of
    // range, so the result is false.
    return valued && finite && phiInRange;
}

FormulaTerms qlimTerms(MethodCode method, Drainage check, double c, double gamma, double q,
                       float widthB, const CellFactors& f) {
    const double b = widthB;
    const bool drained = check == Drainage::Drained;
    switch (method) {
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            if (drained) return {c * f.Nc * f.Sc, q * f.Nq * f.Sq, 0.5 * gamma * b * f.Ny * f.Sy};
            // With Nq = 1 the undrained overburden term is q itself, and there is no self-weight
            // term.
            return {c * f.Nc * f.Sc, q, 0};
        case MethodCode::Meyerhof:
            if (drained) {
                return {c * f.Nc * f.Sc * f.Ic * f.Dc, q * f.Nq * f.Sq * f.Iq * f.Dq,
                        0.5 * gamma * b * f.Ny * f.Sy * f.Iy * f.Dy};
            }
            // The undrained Meyerhof term uses the constant 5.14 rather than f.Nc.
            return {5.14 * c * f.Sc * f.Ic * f.Dc, q, 0};
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            if (drained) {
                return {c * f.Nc * f.Sc * f.Ic * f.Dc * f.Gc * f.Bc,
                        q * f.Nq * f.Sq * f.Iq * f.Dq * f.Gq * f.Bq,
                        0.5 * gamma * b * f.Ny * f.Sy * f.Iy * f.Dy * f.Gy * f.By};
            }
            // Undrained Hansen and Vesic use the additive form: Sc and Dc are added to 1, and Ic,
            // Bc and Gc are subtracted.
            return {5.14 * c * (1 + f.Sc + f.Dc - f.Ic - f.Bc - f.Gc), q, 0};
        case MethodCode::Ec7AnnexD:
            // EN 1997-1 D.4 (drained) and D.3 (undrained, Nc = π + 2): no depth or slope factors.
            if (drained) {
                return {c * f.Nc * f.Bc * f.Sc * f.Ic, q * f.Nq * f.Bq * f.Sq * f.Iq,
                        0.5 * gamma * b * f.Ny * f.By * f.Sy * f.Iy};
            }
            return {c * f.Nc * f.Bc * f.Sc * f.Ic, q, 0};
    }
    // Reached only when `method` holds a value that none of the cases above list.
    return {};
}

double qammTimesSafetyFactor(MethodCode method, Drainage check, double c, double gamma, double q,
                             float widthB, const CellFactors& f) {
    return qlimOf(qlimTerms(method, check, c, gamma, q, widthB, f), check);
}

}  // namespace terval
