#include "engine/sweep.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/number_math.h"
#include "engine/engine_math.h"
#include "engine/overburden.h"
#include "engine/soil_profile.h"
#include "engine/sweep_cell.h"
#include "model/factor_table.h"

namespace terval {

namespace {

using engine::storable;

// The factor table unrolled at compile time: the hot loop stores each factor through a member
// known to the compiler, not through the table's pointers.
template <size_t... I>
void storeFactors(ResultGrids& g, size_t place, const CellFactors& f, std::index_sequence<I...>) {
    (((g.*(kFactors[I].grid)).data()[place] = storable(f.*(kFactors[I].factor))), ...);
}

// The grids share the table's extent, so one place addresses the cell in each.
void storeCellValues(ResultGrids& g, int k, int n, const CellFactors& f, const SoilAverages& a) {
    const size_t place = g.QammGrid.placeOf(k, n);
    storeFactors(g, place, f, std::make_index_sequence<kFactorCount>());
    g.CohesionGrid.data()[place] = storable(a.cohesion);
    g.PhiGrid.data()[place] = storable(a.phi);
    g.GammaGrid.data()[place] = storable(a.gamma);
}

}  // namespace

void RunSweep(const SweepInputs& in, SweepResult& r, CellListener* listener) {
    r.QammMax = 0;
    r.QammMin = 10000;

    const TableSize size = computeTableSize(in);
    r.GridRows = size.rows;
    const int depths = std::clamp(size.depths, 0, kMaxDepths);
    const int widths = std::clamp(size.widths, 0, kMaxWidths);
    r.Depths = depths;
    r.Widths = widths;
    // Everything the result holds comes from this run: the grids take the table's extent, and the
    // loops below write every cell of it, so nothing of a previous table stays.
    sizeGrids(r.Grids, widths, depths);
    r.QlimGrid.resize(widths, depths);
    r.OverburdenByDepth.fill(0);
    r.WidthsB.fill(0);
    r.ReducedWidthsB.fill(0);
    r.DepthsD.fill(0);
    r.Factors = in.StartFactors;

    const double eB = in.EccentricityB;
    const double eL = in.EccentricityL;
    const SoilProfile soil = soilProfileOf(in);

    std::array<double, kMaxLayers> layerWeight, layerGammaShare;
    double meanGamma = 0;
    OverburdenWork work{layerWeight, layerGammaShare, meanGamma};
    CellValues cell;

    // Widths and depths are summed in single precision, each row starting again from Bmin; the
    // width goes back from B′ by the eccentricity, as the tables were made.
    float depth = in.DepthD;
    for (int n = 0; n < depths; ++n) {
        const float reducedL = single(in.LengthL - 2 * eL);
        const OverburdenAtDepth atDepth = computeOverburdenAt(depth, soil, work);
        r.OverburdenByDepth[n] = atDepth.overburden;
        r.DepthsD[n] = depth;
        float width = in.WidthB;
        for (int k = 0; k < widths; ++k) {
            const float reducedB = single(width - 2 * eB);
            r.WidthsB[k] = width;
            r.ReducedWidthsB[k] = reducedB;
            computeCell(in, atDepth, depth, reducedB, reducedL, r.Factors, cell);

            float rounded = 0;
            if (cell.hasValue) {
                if (cell.qamm > r.QammMax) r.QammMax = cell.qamm;
                if (r.QammMin > cell.qamm) r.QammMin = cell.qamm;
                rounded = storable(roundSingleToDecimals(cell.qamm, 2));
            }
            r.Grids.QammGrid.cell(k, n) = rounded;
            r.Grids.Values.set(k, n, cell.hasValue);
            r.QlimGrid.cell(k, n) = cell.hasValue ? storable(cell.qlim) : 0.0f;
            if (listener) {
                listener->cellReady(k, n, rounded);
                listener->cellComputed(k, n, {width, reducedB, reducedL}, cell);
            }

            width = single(reducedB + 2 * eB + in.WidthStep);
            storeCellValues(r.Grids, k, n, r.Factors, cell.soil);
        }
        depth = single(depth + static_cast<double>(in.DepthStep));
    }
}

bool anyCellHasValue(const SweepResult& r) {
    for (int n = 0; n < r.Depths; ++n)
        for (int k = 0; k < r.Widths; ++k)
            if (r.Grids.hasValue(k, n)) return true;
    return false;
}

void RunSweep(ProjectState& state, CellListener* listener) {
    const SweepInputs inputs = sweepInputsOf(state);
    state.WaterDepth = inputs.WaterDepth;
    RunSweep(inputs, state.Result, listener);
}

}  // namespace terval
