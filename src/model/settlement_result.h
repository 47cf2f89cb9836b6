#pragma once

#include <optional>

#include "model/grid_extent.h"

// What the settlement run gives, cell by cell over the B x D table: the windows, the report and
// the outputs show it.
namespace terval {

// Which limit gives the cell's allowable pressure.
enum class SettlementGoverns { Bearing, Settlement };

// The values of one cell (flexible footing, under its centre). A cell without a Qamm, or whose
// values are not all finite, has none.
struct SettlementCell {
    bool hasValue = false;
    double qKpa = 0;                       // gross service pressure q
    double q0Kpa = 0;                      // the table's overburden at D
    double qNetKpa = 0;                    // q − q0; no settlement when ≤ 0
    double influenceDepthM = 0;            // below the base
    double oedometricMm = 0;               // s_oed
    double elasticMm = 0;                  // s_el
    std::optional<double> subgradeKnM3;    // k = q / s_oed; none without settlement
    std::optional<double> qSettlementKpa;  // q_s, the pressure that gives s_amm; none without
    double qAllowableKpa = 0;              // min(Qamm, q_s)
    SettlementGoverns governs = SettlementGoverns::Bearing;
};

// The cells over the Qamm table's extent (GridResult).
struct SettlementResult : GridResult<SettlementCell> {};

}  // namespace terval
