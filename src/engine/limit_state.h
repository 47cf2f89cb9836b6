#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/factor_formulas.h"
#include "engine/limit_state_combinations.h"
#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/project_state.h"

// The limit-state check of a shallow foundation: design soil, kinematic factors, effective area and
// the resistance, action and utilisation of one cell. Pure functions: the sweep supplies qlim (or
// its three terms) computed on the design soil without the safety factor.
namespace terval {

// Standard gravity: t/m2 to kPa.
inline constexpr double kKilopascalsPerTonnePerSquareMetre = 9.80665;

// A layer of design soil: c'd = c'k / γc' and tan φ'd = tan φ'k / γφ' in the drained check; in the
// undrained check the layer cohesion is the undrained strength, cu,d = cu,k / γcu, and the angle
// is left as typed (γφ' belongs to the effective-stress angle). Bottoms and unit weights are kept.
SoilLayer designLayer(const SoilLayer& characteristic, const PartialFactors& factors,
                      CheckKind check);

// The first `layerCount` layers as design soil (clamped to 1..kMaxLayers); the rest are copied.
std::array<SoilLayer, kMaxLayers> designLayers(
    const std::array<SoilLayer, kMaxLayers>& characteristic, int layerCount,
    const PartialFactors& factors, CheckKind check);

// The kinematic factors of the seismic check, one per term of the formula.
struct KinematicFactors {
    double cohesion = 1;    // zc
    double overburden = 1;  // zq
    double selfWeight = 1;  // zγ
};

// zq = zγ = (1 − kh / tan φ)^0.35, 0 when kh ≥ tan φ; zc = 1 − 0.32 kh. In the undrained check
// (φ = 0) zq = zγ = 1. φ is the cell's averaged design angle, degrees. kh = 0 gives 1, 1, 1.
KinematicFactors kinematicFactorsOf(double kh, double phi, CheckKind check);

// qlim with each term scaled by its factor, as a single the way the sweep stores its cells;
// nothing when the value does not fit a single.
std::optional<float> factoredQlim(const FormulaTerms& terms, const KinematicFactors& z);

// The actions are per metre of footing (kN/m, and Rd in kN/m) for the strip only.
inline bool actionsPerMetre(MethodCode method) { return method == MethodCode::TerzaghiStrip; }

// Effective area A′, m2, on which qRd acts (per metre of footing for the strip): B′ × 1 for the
// strip, B′ × B for the square, the circle of diameter B less the segment cut off by eB for the
// circular footing, B′ × L′ otherwise. 0 when the eccentricity leaves nothing.
double effectiveArea(MethodCode method, float widthB, float reducedWidth, float reducedLength,
                     double eccentricityB);

// Characteristic vertical actions as typed, kN (kN/m for the strip).
struct CharacteristicActions {
    double permanentStructural = 0;     // G1k
    double permanentNonStructural = 0;  // G2k
    double variable = 0;                // Qk
};

// Ed = γG1 G1k + γG2 G2k + γQ Qk, kN; nothing when it has no finite value.
std::optional<double> designAction(const CharacteristicActions& actions,
                                   const PartialFactors& factors);

enum class Verdict { NoValue, Passes, Fails };

// The limit-state values of one cell. A value the cell cannot give is left empty.
struct LimitStateCell {
    std::optional<float> qlim;           // t/m2
    std::optional<double> qlimKpa;       // qlim × 9.80665, kPa
    std::optional<double> qRd;           // kPa
    double area = 0;                     // A′, m2 (m2 per metre for the strip)
    std::optional<double> rd;            // kN (kN/m for the strip)
    std::optional<double> ed;            // kN, with actions
    std::optional<double> utilisation;   // Ed / Rd, with actions and Rd > 0
    Verdict verdict = Verdict::NoValue;  // Ed ≤ Rd, with actions
};

// What one cell's check needs besides the combination.
struct LimitStateCellInputs {
    MethodCode method = MethodCode::TerzaghiStrip;
    CheckKind check = CheckKind::Drained;
    std::optional<FormulaTerms> terms;  // the sweep's terms on design soil; none: no value
    double designPhi = 0;               // the cell's averaged design angle, degrees
    float widthB = 0;                   // B, m
    float reducedWidth = 0;             // B′ = B − 2 eB, m, as the sweep has it
    float reducedLength = 0;            // L′ = L − 2 eL, m, as the sweep has it
    double eccentricityB = 0;           // m
};

// What the whole check shares.
struct LimitStateCheck {
    PartialFactors factors;
    double kh = 0;  // horizontal seismic coefficient; 0 outside the seismic combination
    std::optional<CharacteristicActions> actions;
};

// The check of a combination: its factors (the typed ones for Custom), and kh only where the
// combination is seismic, so a kh left in a hidden box never scales an ordinary check.
LimitStateCheck limitStateCheckOf(LimitStateCombination combination, const PartialFactors& typed,
                                  double kh, std::optional<CharacteristicActions> actions);

// qlim from the terms (scaled by the kinematic factors when kh > 0; with kh = 0 it is the sweep's
// single value to the bit), qRd = qlim × 9.80665 / γR, Rd = qRd × A′, and, with actions, Ed, the
// utilisation and the verdict.
LimitStateCell evaluateLimitStateCell(const LimitStateCellInputs& in, const LimitStateCheck& check);

// The index of the smallest width of a depth's row (cells by increasing width) that passes;
// nothing when none does or no actions were given.
std::optional<int> smallestPassingWidth(std::span<const LimitStateCell> row);

}  // namespace terval
