/*
 * Fills the settlement table with one cell for each width and depth of the sweep, each footing
 * under either its allowable pressure or the pressure of the actions. The soil profile and its
 * σ'v0 are built once per run and shared by every cell through SettlementGround. Cells are stored
 * row by depth, at n · widths + k. Along a row, each settled cell's influence depth seeds the next
 * cell's search.
 */
#include "engine/settlement/settlement_sweep.h"

#include <algorithm>

#include "engine/settlement/cell_settlement.h"
#include "model/method_table.h"

namespace terval {

using namespace settlement;

// Example: N = 500 kN, γf = 25 kN/m3, D = 1 m, A = 4 m2 gives (500 + 100) / 4 = 150 kPa;
// runSettlements calls it only for a plan area above 0.
double actionsPressureKpa(double actionKn, double footingUnitWeight, double depthD,
                          double planArea) {
    return (actionKn + footingUnitWeight * depthD * planArea) / planArea;
}

void runSettlements(const SweepInputs& in, const SweepResult& sweep,
                    const SettlementSettings& settings, SettlementResult& result) {
    // A negative count gives an empty table, and no count reaches past the sweep's per-width and
    // per-depth arrays.
    result.widths = std::clamp(sweep.Widths, 0, kMaxWidths);
    result.depths = std::clamp(sweep.Depths, 0, kMaxDepths);
    // Every cell starts without a value, so the cells skipped below stay that way.
    result.cells.assign(static_cast<size_t>(result.widths) * result.depths, SettlementCell{});

    const SoilProfile soil = soilProfileOf(in);
    const GroundStress stress(soil);
    // ground keeps the address of stress, which lives until the loop ends.
    const SettlementGround ground{soil, &stress, &settings.layers};
    for (int n = 0; n < result.depths; ++n) {
        const double depthD = sweep.DepthsD[n];
        // The sweep's overburden and Qamm are in t/m2; kWaterKnM3 turns them into kPa.
        const double q0 = sweep.OverburdenByDepth[n] * kWaterKnM3;
        double zoneGuess = 0;  // the zone of the last footing of the row that settled
        for (int k = 0; k < result.widths; ++k) {
            if (!sweep.Grids.hasValue(k, n)) continue;
            // A footing without a plan (no width, or a rectangle without its length) settles
            // nothing worth a number.
            const FootingPlan f = footingPlanOf(in.Method, sweep.WidthsB[k], in.LengthL);
            // The negated test also skips an area that is NaN.
            if (!(f.area() > 0)) continue;
            const double qamm = sweep.Grids.QammGrid.at(k, n) * kWaterKnM3;
            const double q = settings.pressure == ServicePressure::Qamm
                                 ? qamm
                                 : actionsPressureKpa(settings.actionKn, settings.footingUnitWeight,
                                                      depthD, f.area());
            SettlementCell& cell = result.cells[static_cast<size_t>(n) * result.widths + k];
            cell = computeSettlementCell(f, q, q0, qamm, depthD, ground, settings, zoneGuess);
            // Only a zone deeper than 0 is kept, since influenceDepth's guess helps only when it
            // is above 0.
            if (cell.hasValue && cell.influenceDepthM > 0) zoneGuess = cell.influenceDepthM;
        }
    }
}

SettlementResult runSettlements(const SweepInputs& inputs, const SweepResult& sweep,
                                const SettlementSettings& settings) {
    SettlementResult result;
    runSettlements(inputs, sweep, settings, result);
    return result;
}

}  // namespace terval
