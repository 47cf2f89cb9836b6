#include "engine/formula_terms.h"

namespace terval {

// Each product is written with the same operands in the same order as in QammTimesSafetyFactor,
// so that the sum of the terms is that value to the bit.
FormulaTerms FormulaTermsOf(MethodCode method, CheckKind check, double c, double gamma, double q,
                            float widthB, const CellFactors& f) {
    const double b = widthB;
    const bool drained = check == CheckKind::Drained;
    switch (method) {
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            if (drained) {
                return {c * f.Nc * f.Sc, q * f.Nq * f.Sq, 0.5 * gamma * b * f.Ny * f.Sy};
            }
            return {c * f.Nc * f.Sc, q, 0};
        case MethodCode::Meyerhof:
            if (drained) {
                return {c * f.Nc * f.Sc * f.Ic * f.Dc, q * f.Nq * f.Sq * f.Iq * f.Dq,
                        0.5 * gamma * b * f.Ny * f.Sy * f.Iy * f.Dy};
            }
            return {5.14 * c * f.Sc * f.Ic * f.Dc, q, 0};
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            if (drained) {
                return {c * f.Nc * f.Sc * f.Ic * f.Dc * f.Gc * f.Bc,
                        q * f.Nq * f.Sq * f.Iq * f.Dq * f.Gq * f.Bq,
                        0.5 * gamma * b * f.Ny * f.Sy * f.Iy * f.Dy * f.Gy * f.By};
            }
            return {5.14 * c * (1 + f.Sc + f.Dc - f.Ic - f.Bc - f.Gc), q, 0};
    }
    return {};
}

}  // namespace terval
