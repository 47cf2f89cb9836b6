/*
 * Computes one cell of the bearing table. It averages the soil over the zone under the base,
 * gathers the cell's conditions, gets the factors, then the Qlim terms, then Qamm = Qlim / Fs.
 * computeCellAt wraps this for one cell on its own: it finds the overburden of its depth and the
 * reduced sides the same way the sweep does.
 */
#include "engine/sweep_cell.h"

#include <array>

#include "common/number_math.h"
#include "engine/engine_math.h"
#include "engine/soil_profile.h"

namespace terval {

void computeCell(const SweepInputs& in, const CellLoad& load, const OverburdenAtDepth& atDepth,
                 float depthD, float reducedWidthB, float reducedLengthL, CellFactors& factors,
                 CellValues& cell) {
    // Every entry the averaging reads it has written for this cell first.
    std::array<double, kMaxLayers> part, cohesion, phi, gamma;
    ZoneWork work{part, cohesion, phi, gamma};
    cell.soil =
        averageOverZone(depthD, reducedWidthB, atDepth.phiAtFoundation, soilProfileOf(in), work);

    CellConditions c;
    c.method = in.Method;
    c.check = in.Check;
    c.load = load.load;
    c.phi = cell.soil.phi;
    c.cohesion = cell.soil.cohesion;
    c.widthB = reducedWidthB;
    c.lengthL = reducedLengthL;
    c.depthD = depthD;
    c.eccentricityB = load.eccentricityB;
    c.loadAngle = load.loadAngle;
    c.loadVertical = load.vertical;
    c.loadHorizontal = load.horizontal;
    c.slopeAngle = in.SlopeAngle;
    c.baseTiltAngle = in.BaseTiltAngle;
    // The outputs are cleared before the early returns, because the sweep reuses one CellValues
    // for every cell; a cell without a value keeps only its soil averages.
    cell.hasValue = false;
    cell.terms = {};
    cell.qlim = 0;
    cell.qamm = 0;
    // When the factors have no finite value, the cell is left with no value and zero terms.
    if (!computeCellFactors(c, factors)) return;

    cell.terms = qlimTerms(in.Method, in.Check, cell.soil.cohesion, cell.soil.gamma,
                           atDepth.overburden, reducedWidthB, factors);
    cell.qlim = qlimOf(cell.terms, in.Check);
    const double value = cell.qlim / (in.SafetyFactorX10 / 10);
    // A value a single cannot hold, such as an infinity or NaN, leaves the cell without a value.
    if (!engine::fitsSingle(value)) return;
    cell.hasValue = true;
    cell.qamm = single(value);
}

CellValues computeCellAt(const SweepInputs& in, float widthB, float depthD, CellFactors& factors) {
    std::array<double, kMaxLayers> weight, share;
    double meanGamma = 0;
    OverburdenWork work{weight, share, meanGamma};
    const OverburdenAtDepth atDepth = computeOverburdenAt(depthD, soilProfileOf(in), work);
    // B′ and L′ come from the nominal width and length less twice each eccentricity, as in
    // RunSweep.
    const float reducedB = reducedWidthOf(widthB, in.EccentricityB);
    const float reducedL = single(in.LengthL - 2 * in.EccentricityL);
    CellValues cell;
    computeCell(in, cellLoadOf(in), atDepth, depthD, reducedB, reducedL, factors, cell);
    return cell;
}

}  // namespace terval
