/*
 * Turns characteristic soil into design soil by dividing cohesion and tan φ by the partial
 * factors. It scales a formula's three terms by the seismic kinematic factors into qlim, and
 * derives the effective area, the design action and one cell's resistance and verdict.
 * evaluateLimitStateCell chains these: area and Ed first, then qlim, qlim in kPa, qRd, Rd, and
 * only with both Rd and Ed the utilisation and verdict. Each step stops at the first empty value,
 * leaving later fields empty and the verdict NoValue.
 */
#include "engine/limit_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_math.h"
#include "engine/engine_math.h"

namespace terval {

namespace {

// The design angle and the kinematic factors are checked by hand with the true π, so they use it
// rather than the older program's constant.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// NaN and ±infinity become empty, so a zero partial factor or an overflowing product leaves the
// cell's field empty rather than storing a non-finite number.
std::optional<double> finiteOrNothing(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace

SoilLayer designLayer(const SoilLayer& characteristic, const PartialFactors& factors,
                      CheckKind check) {
    SoilLayer design = characteristic;
    if (check == CheckKind::Undrained) {
        design.LayerCohesion = characteristic.LayerCohesion / factors.gammaUndrained;
        return design;
    }
    design.LayerCohesion = characteristic.LayerCohesion / factors.gammaCohesion;
    // A factor of 1 keeps the angle to the bit, so that such a combination sees the Qamm soil.
    if (factors.gammaPhi != 1) {
        const double tanPhi = std::tan(characteristic.LayerPhi * kRadiansPerDegree);
        // Example: φk = 30°, γφ = 1.25 gives tan 30° ≈ 0.577, divided by 1.25 ≈ 0.462, so φd ≈
        // 24.8°.
        design.LayerPhi = std::atan(tanPhi / factors.gammaPhi) / kRadiansPerDegree;
    }
    return design;
}

std::array<SoilLayer, kMaxLayers> designLayers(
    const std::array<SoilLayer, kMaxLayers>& characteristic, int layerCount,
    const PartialFactors& factors, CheckKind check) {
    std::array<SoilLayer, kMaxLayers> design = characteristic;
    // A count of 0 or less still converts the first layer, and a count above kMaxLayers never
    // indexes past the array.
    const int n = std::clamp(layerCount, 1, kMaxLayers);
    for (int i = 0; i < n; ++i) design[i] = designLayer(characteristic[i], factors, check);
    return design;
}

KinematicFactors kinematicFactorsOf(double kh, double phi, CheckKind check) {
    KinematicFactors z;
    // Written as !(kh > 0) so a NaN kh, like zero or a negative one, also leaves all three factors
    // at 1.
    if (!(kh > 0)) return z;
    z.cohesion = 1 - 0.32 * kh;
    if (check == CheckKind::Undrained) return z;
    const double tanPhi = std::tan(phi * kRadiansPerDegree);
    // kh ≥ tan φ leaves the wedge no frictional resistance; the negative base has no real power.
    const double zq = tanPhi > kh ? std::pow(1 - kh / tanPhi, 0.35) : 0.0;
    z.overburden = zq;
    z.selfWeight = zq;
    return z;
}

std::optional<float> factoredQlim(const FormulaTerms& terms, const KinematicFactors& z) {
    // With every factor 1 each product is exact, so the sum matches the terms' own sum in the same
    // order and keeps the sweep's single to the bit.
    const double value = z.cohesion * terms.cohesion + z.overburden * terms.overburden +
                         z.selfWeight * terms.selfWeight;
    if (!engine::fitsSingle(value)) return std::nullopt;
    return single(value);
}

double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricityB) {
    const double bReduced = reducedWidth;
    double area = 0;
    switch (method) {
        case MethodCode::TerzaghiStrip:
            area = bReduced * 1.0;
            break;
        case MethodCode::TerzaghiSquare:
            area = bReduced * static_cast<double>(widthB);
            break;
        case MethodCode::TerzaghiCircular: {
            const double r = static_cast<double>(widthB) / 2;
            const double e = std::fabs(eccentricityB);
            // With e ≥ r the resultant lies on or beyond the edge and the area stays 0; with e = 0
            // and r = 1 this gives 2 (π/2) = π, the whole circle.
            if (r > 0 && e < r)
                area = 2 * (r * r * std::acos(e / r) - e * std::sqrt(r * r - e * e));
            break;
        }
        case MethodCode::Meyerhof:
        case MethodCode::BrinchHansen:
        case MethodCode::Vesic:
            if (reducedLength > 0) area = bReduced * static_cast<double>(reducedLength);
            break;
    }
    // A negative B′ or L′, or a non-finite product, collapses to 0 rather than a negative area.
    return std::isfinite(area) && area > 0 ? area : 0.0;
}

std::optional<double> designAction(const CharacteristicActions& a, const PartialFactors& f) {
    return finiteOrNothing(f.gammaG1 * a.permanentStructural +
                           f.gammaG2 * a.permanentNonStructural + f.gammaQ * a.variable);
}

LimitStateCheck limitStateCheckOf(LimitStateCombination combination, const PartialFactors& typed,
                                  double kh, std::optional<CharacteristicActions> actions) {
    const bool seismic = combinationInfoOf(combination).seismic;
    return {factorsInUse(combination, typed), seismic ? kh : 0.0, actions};
}

LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in,
                                      const LimitStateCheck& check) {
    LimitStateCell cell;
    cell.area =
        effectiveArea(in.method, in.widthB, in.reducedWidth, in.reducedLength, in.eccentricityB);
    // Ed is filled before the terms are checked, so a cell without a formula value still reports
    // its action.
    if (check.actions) cell.ed = designAction(*check.actions, check.factors);
    if (!in.terms) return cell;

    cell.qlim = factoredQlim(*in.terms, kinematicFactorsOf(check.kh, in.designPhi, in.check));
    if (!cell.qlim) return cell;
    cell.qlimKpa =
        finiteOrNothing(static_cast<double>(*cell.qlim) * kKilopascalsPerTonnePerSquareMetre);
    cell.qRd = finiteOrNothing(static_cast<double>(*cell.qlim) *
                               kKilopascalsPerTonnePerSquareMetre / check.factors.gammaR);
    if (!cell.qRd) return cell;
    cell.rd = finiteOrNothing(*cell.qRd * cell.area);
    if (!cell.rd || !cell.ed) return cell;

    // With Rd = 0 the utilisation stays empty, yet the verdict is still set: Ed ≤ 0 passes and any
    // positive Ed fails.
    if (*cell.rd > 0) cell.utilisation = finiteOrNothing(*cell.ed / *cell.rd);
    cell.verdict = *cell.ed <= *cell.rd ? Verdict::Passes : Verdict::Fails;
    return cell;
}

std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row) {
    // Cells run by increasing width, so the first passing cell is the smallest width; NoValue
    // cells never match.
    const auto it = std::find_if(row.begin(), row.end(), [](const LimitStateCell& c) {
        return c.verdict == Verdict::Passes;
    });
    if (it == row.end()) return std::nullopt;
    return static_cast<int>(it - row.begin());
}

}  // namespace terval
