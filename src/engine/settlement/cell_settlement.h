#pragma once

#include <optional>

#include "engine/settlement/footing_stress.h"
#include "engine/settlement/ground_stress.h"
#include "model/settlement_result.h"
#include "model/settlement_settings.h"

// The settlement of one footing of the table under its service pressure.
namespace terval::settlement {

// Below this depth under the base the settling zone is not sought: a zone that does not end by
// then (ground of no weight) leaves the cell without a value.
inline constexpr double kMaxInfluenceDepthM = 1000;

// The ground under the footings: its layers, their σ'v0 and their moduli.
struct SettlementGround {
    SoilProfile soil;
    const GroundStress* stress = nullptr;
    const std::array<SettlementLayerModuli, kMaxLayers>* moduli = nullptr;
};

// The first depth below the base (at depth D) where Δσz = ratio · σ'v0, m: 0 when the net pressure
// is already within it at the base; none when the zone does not end by kMaxInfluenceDepthM. Sought
// to a micrometre; a guess (> 0) near it, such as the neighbouring footing's, makes it quicker.
std::optional<double> influenceDepth(const FootingPlan& f, double qNetKpa, double depthD,
                                     double ratio, const GroundStress& stress, double guess = 0);

// The settlements of a footing at depth D, m, down to the influence depth: oedometric
// ∫ Δσz/Eed dz and Steinbrenner's elastic settlement, layer by layer.
struct Settlements {
    double oedometric = 0;
    double elastic = 0;
};
Settlements settlementsOf(const FootingPlan& f, double qNetKpa, double depthD, double zoneDepth,
                          const SettlementGround& ground);

// One cell: q and q0 in kPa, Qamm in kPa; zoneGuess as influenceDepth's guess. No value when any of
// its values is not finite.
SettlementCell computeSettlementCell(const FootingPlan& f, double qKpa, double q0Kpa,
                                     double qammKpa, double depthD, const SettlementGround& ground,
                                     const SettlementSettings& settings, double zoneGuess = 0);

}  // namespace terval::settlement
